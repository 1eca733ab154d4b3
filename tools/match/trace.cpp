#include "match/trace.h"

#include <fmt/core.h>

#include "sim/frame/frame.h"

namespace korvalen::match {

void Trace::Add(const sim::Frame& frame) {
    const auto addRow = [&](const auto& body, int32_t team, const lockstep::Vector3& position) {
        _text += fmt::format("{},{},{},{},{},{:.2f},{:.2f},{:.2f}\n", frame.RuntimeConfig().Seed, frame.Number(),
                             static_cast<int>(frame.GetGameplay()->State()), body, team, position.X.AsDouble(),
                             position.Y.AsDouble(), position.Z.AsDouble());
    };
    if (const sim::Ball* ball = frame.GetBall()) addRow("ball", 0, ball->Transform.Position);
    for (const sim::Car& car : frame.GetAllCars())
        addRow(car.Fields.Player.Seat(), car.Fields.TeamID, car.Transform.Position);
}

}  // namespace korvalen::match

#include "match/scripted_player.h"

#include "sim/frame/frame.h"

namespace korvalen::match {

sim::Input ScriptedPlayer::Poll(const sim::Frame& frame, sim::PlayerRef player) {
    constexpr int kTicksPerDash = 90;
    constexpr int kTicksPerNitroChange = 45;
    constexpr auto kWobble = lockstep::Fixed::FromDouble(0.3);

    sim::Input input;
    const sim::Car* car = frame.GetCar(player);
    const sim::Ball* ball = frame.GetBall();
    if (car && ball) input.Movement = (ball->Transform.Position - car->Transform.Position).XZ().Normalized();
    input.Movement.X += _random.Next(-kWobble, kWobble);
    input.Movement.Y += _random.Next(-kWobble, kWobble);

    input.Dash = _random.NextInt(0, kTicksPerDash) == 0;
    if (_random.NextInt(0, kTicksPerNitroChange) == 0) _holdsNitro = !_holdsNitro;
    input.Nitro = _holdsNitro;
    return input;
}

}  // namespace korvalen::match

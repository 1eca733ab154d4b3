/*
 * Puts cars and ball in place for a kick-off, in two stages. PrepareSpawnpoints draws a point for
 * each seat and stores it in the seat's ghost; Prepare later reads it from there, so the draw has
 * to come first. In between, AreCarsAtSpawnPoints tells whether the cars have reached their
 * points.
 */
#include "sim/rules/line_up.h"

#include "sim/frame/frame.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

void SetHome(Car& car, const SpawnPoint& point) {
    car.BehaviourTreeComponent.SharedData.StartTransform = {point.Position, point.Rotation};
}

const SpawnPoint& PlaceOnSpawnPoint(Frame& frame, const Ghost& ghost, Car& car) {
    const std::span<const SpawnPoint> points = frame.Settings().Level.GetSpawnPoints(car.Fields.TeamID);
    // The modulo keeps the stored index within this team's points, whatever their number.
    const SpawnPoint& point = points[ghost.Fields.SpawnpointIndex % points.size()];
    car.Prepare(frame, point.Position, point.Rotation);
    return point;
}

void PrepareTeamSpawnpoints(Frame& frame, const TeamContext& team) {
    if (!team.IsValid()) return;
    const std::span<const SpawnPoint> points = frame.Settings().Level.GetSpawnPoints(team.ID);
    const auto count = static_cast<int>(points.size());
    const int start = frame.RNG().NextInt(0, count);

    for (int place = 0; place < TeamContext::kPlayersSize; ++place) {
        const PlayerRef player = team.Players(place).Player;
        Ghost* ghost = frame.GetGhost(player);
        if (ghost == nullptr) continue;
        // One random start and then consecutive points keep team mates apart while there are
        // enough points. With 4 points and a start of 3, places 0 to 3 get points 3, 0, 1 and 2.
        ghost->Fields.SpawnpointIndex = (start + place) % count;
        const SpawnPoint& point = points[ghost->Fields.SpawnpointIndex];
        ghost->Fields.SpawnpointPosition = point.Position;
        // A seat may have no car at this time; its ghost has the point all the same.
        if (Car* car = frame.GetCar(player)) SetHome(*car, point);
    }
}

void PrepareTeam(Frame& frame, const TeamContext& team) {
    for (const PlayerContext& place : team.AllPlayers) {
        // The ghost is used without a null test: a seat that has a car must have a ghost too, as
        // CheckSnapshot demands of each seat.
        if (Car* car = frame.GetCar(place.Player)) PlaceOnSpawnPoint(frame, *frame.GetGhost(place.Player), *car);
    }
}

}  // namespace

void SpawnCars(Frame& frame) {
    for (Ghost& ghost : frame.GetAllGhosts()) ghost.SpawnCar(frame);
}

void RespawnCars(Frame& frame) {
    for (Ghost& ghost : frame.GetAllGhosts()) {
        if (!ghost.Fields.RespawnCar) continue;
        // The car is placed first, and the point that this returns then becomes its home. While
        // SpawnCar returns null, nothing is placed.
        if (Car* car = ghost.SpawnCar(frame)) SetHome(*car, PlaceOnSpawnPoint(frame, ghost, *car));
    }
}

void PrepareSpawnpoints(Frame& frame, const Gameplay& gameplay) {
    for (const TeamContext& team : gameplay.Fields.Teams) PrepareTeamSpawnpoints(frame, team);
}

bool AreCarsAtSpawnPoints(const Frame& frame) {
    const Fixed reach = frame.Settings().Game.Time.MinDistanceToSpawnpoint;
    for (const Car& car : frame.GetAllCars()) {
        const Ghost* owner = frame.GetGhost(car.Fields.Owner);
        if (owner == nullptr) continue;
        // Comparing squares needs no root. With a reach of 2, an offset of (1, 0, 1) gives 2,
        // within 4, and a car at exactly the reach counts as there. Without cars the answer is
        // true.
        if ((owner->Fields.SpawnpointPosition - car.Transform.Position).SqrMagnitude() > reach * reach) return false;
    }
    return true;
}

void Prepare(Frame& frame, Gameplay& gameplay) {
    gameplay.Fields.RoundTime = 0;
    if (Ball* ball = frame.Create<Ball>()) ball->Initialize(frame);
    for (const TeamContext& team : gameplay.Fields.Teams) PrepareTeam(frame, team);
}

}  // namespace korvalen::sim

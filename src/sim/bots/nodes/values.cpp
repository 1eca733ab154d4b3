/*
 * Works out values and stores them for other nodes to read. Each leaf finishes within a single
 * update: it reads its inputs, computes, writes one result and succeeds, or fails without writing.
 * A chosen opponent goes to the blackboard, and the other results go to the shared variable named
 * in the data. Random results are drawn anew on every update, so a tree that needs a steady value
 * must not run the leaf again while using it.
 */
#include "sim/bots/nodes/values.h"

#include <array>

#include "base/data_node.h"
#include "lockstep/physics/ray_cast.h"
#include "sim/bots/nodes/nearest_car.h"
#include "sim/entities/game_layer.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

// How far a chosen point stays from the edge of the pitch.
constexpr Fixed kEdgeMargin = 1;

// A car is not its own opponent, so the searches below need no separate test to leave out the bot
// itself.
bool AreOpponents(const Car& a, const Car& b) {
    return a.Fields.TeamID != b.Fields.TeamID;
}

}  // namespace

BTSelectOpponent::BTSelectOpponent(const DataNode& source)
    : _heuristic(source["Heuristic"].AsOneOf<SelectHeuristic>(
          {{"Random", SelectHeuristic::Random}, {"Closest", SelectHeuristic::Closest}})) {
    // A random choice has no use for a reference, so only data for the closest one must supply it.
    if (_heuristic == SelectHeuristic::Closest) source.Get("Reference", _reference);
}

BTStatus BTSelectOpponent::OnUpdate(const BTParams& p) const {
    const Car* opponent = _heuristic == SelectHeuristic::Closest ? ClosestOpponent(p) : RandomOpponent(p);
    // On failure the blackboard keeps the opponent chosen before.
    if (opponent == nullptr) return BTStatus::Failure;
    p.Blackboard().Opponent = opponent->Ref;
    return BTStatus::Success;
}

const Car* BTSelectOpponent::ClosestOpponent(const BTParams& p) const {
    const std::optional<Vector3> reference = _reference.GetValue(p);
    if (!reference) return nullptr;
    return NearestCar(p.frame, *reference, [&](const Car& car) { return AreOpponents(car, p.entity); });
}

const Car* BTSelectOpponent::RandomOpponent(const BTParams& p) {
    // All entries start as null, so the first one stays null when no opponent is found. The array
    // has room for the full number of cars.
    std::array<const Car*, Car::kMaxCount> opponents{};
    size_t count = 0;
    for (const Car& car : p.frame.GetAllCars()) {
        if (AreOpponents(car, p.entity)) opponents[count++] = &car;
    }
    // The draw is an index into the filled part, so its upper bound must be exclusive.
    return opponents[static_cast<size_t>(p.Rng().NextInt(0, static_cast<int>(count)))];
}

BTSetRandomPosition::BTSetRandomPosition(const DataNode& source) {
    source.Get("RandomPosition", _randomPosition);
    source.GetOptional("ReferenceStart", _referenceStart);
    source.GetOptional("ReferenceEnd", _referenceEnd);
    source.GetOptional("X_OffsetMax", _xOffsetMax);
    source.GetOptional("Z_OffsetMinMax", _zOffsetMinMax);
    source.GetOptional("UseLevelBounds", _useLevelBounds);
    source.GetOptional("UseRaycast", _useRaycast);
}

BTStatus BTSetRandomPosition::OnUpdate(const BTParams& p) const {
    // A missing reference point counts as the origin.
    const Vector3 start = _referenceStart.GetValue(p).value_or(Vector3()).Flattened();
    const Vector3 end = _referenceEnd.GetValue(p).value_or(Vector3()).Flattened();
    // X is the minimum and Y the maximum. Swapping this draw with the next would give a different
    // point from the same random sequence.
    const Fixed along = p.Rng().Next(_zOffsetMinMax.X, _zOffsetMinMax.Y);
    const Fixed across = p.Rng().Next(-_xOffsetMax, _xOffsetMax);
    // `along` is a distance, not a share of the way, and `across` follows the world's X axis
    // whatever the line's direction. From the origin towards Z 40, 10 along and -3 across give
    // (-3, 0, 10).
    const Vector3 point = start + (end - start).Normalized() * along + Vector3::Right() * across;
    _randomPosition.SetValue(p, KeptOnPitch(p, point));
    return BTStatus::Success;
}

Vector3 BTSetRandomPosition::KeptOnPitch(const BTParams& p, Vector3 point) const {
    if (p.frame.GetLevel() == nullptr) return point;

    const LevelSettings& settings = p.frame.Settings().Level;
    // The point is clamped in place, before the ray is cast, so the ray below runs to the clamped
    // point.
    if (_useLevelBounds) settings.ClampToLevelBounds(point, kEdgeMargin);
    if (!_useRaycast) return point;

    const Vector3 centre = Vector3::FromXZ(settings.Center);
    const Vector3 outwards = (point - centre).Normalized();
    const std::optional<lockstep::RayHit> hit =
        RayCast(p.frame.Map(), centre, outwards, Distance(point, centre), ToInt(EGameLayer::Wall));
    return hit ? hit->Point - outwards * kEdgeMargin : point;
}

BTSetInt::BTSetInt(const DataNode& source) {
    source.Get("Source", _source);
    source.Get("Destination", _destination);
}

BTStatus BTSetInt::OnUpdate(const BTParams& p) const {
    const std::optional<int32_t> value = _source.GetValue(p);
    if (!value) return BTStatus::Failure;
    _destination.SetValue(p, *value);
    return BTStatus::Success;
}

MultiplyFP::MultiplyFP(const DataNode& source) {
    source.Get("ValueA", _valueA);
    source.Get("ValueB", _valueB);
    source.Get("Destination", _destination);
}

BTStatus MultiplyFP::OnUpdate(const BTParams& p) const {
    const std::optional<Fixed> a = _valueA.GetValue(p);
    const std::optional<Fixed> b = _valueB.GetValue(p);
    if (!a || !b) return BTStatus::Failure;
    // Both factors are read before the write, so the destination may be one of them.
    _destination.SetValue(p, *a * *b);
    return BTStatus::Success;
}

SetRandomFP::SetRandomFP(const DataNode& source) {
    source.Get("Min0", _min0);
    source.Get("Max0", _max0);
    source.GetOptional("Min1", _min1);
    source.GetOptional("Max1", _max1);
    source.GetOptional("AIAccuracy", _aiAccuracy);
    source.Get("Destination", _destination);
}

BTStatus SetRandomFP::OnUpdate(const BTParams& p) const {
    // A missing accuracy counts as 0 here, but as 1 in BTGotoAimAt.
    const Fixed accuracy = _aiAccuracy.GetValue(p).value_or(0);
    // Accuracy blends the two ranges end by end. With 1 to 3 at accuracy 0 and 0 to 1 at accuracy
    // 1, an accuracy of 0.5 draws from 0.5 to 2.
    _destination.SetValue(p, p.Rng().Next(Lerp(_min0, _min1, accuracy), Lerp(_max0, _max1, accuracy)));
    return BTStatus::Success;
}

}  // namespace korvalen::sim

/*
 * Keeps one array per kind of entity and offers access by handle, by player and by iteration.
 * Typed handles go through Get, which checks index, flags and version; an untyped handle first has
 * its kind resolved and then takes the same path. Code that treats all kinds alike is written once
 * against Slots or the slot visitors. The const look-ups reuse the others and return their result
 * as const.
 */
#pragma once

#include "sim/entities/ball.h"
#include "sim/entities/car.h"
#include "sim/entities/gameplay.h"
#include "sim/entities/ghost.h"
#include "sim/entities/level.h"
#include "sim/frame/entity_range.h"

namespace korvalen::sim {

// Every entity of a match in fixed slots, as one plain record, and the ways to find them.
//
// A look-up gives null unless the entity is live. A handle whose index is no slot throws std::out_of_range.
class Entities {
public:
    Entities();

    // Branches for other kinds are discarded at compile time, so the one return that remains
    // matches the declared type. A new kind needs a branch here.
    template <class Kind>
    std::array<Kind, Kind::kMaxCount>& Slots() {
        if constexpr (std::same_as<Kind, Ball>) return _balls;
        if constexpr (std::same_as<Kind, Car>) return _cars;
        if constexpr (std::same_as<Kind, Gameplay>) return _gameplays;
        if constexpr (std::same_as<Kind, Ghost>) return _ghosts;
        if constexpr (std::same_as<Kind, Level>) return _levels;
    }

    template <class Kind>
    const std::array<Kind, Kind::kMaxCount>& Slots() const {
        return Mutable().Slots<Kind>();
    }

    // Visits every slot as its own kind, live or not, in the order in which they are stored.
    void ForEachSlot(auto visit) { VisitAll(visit, _balls, _cars, _gameplays, _ghosts, _levels); }
    void ForEachSlot(auto visit) const { VisitAll(visit, _balls, _cars, _gameplays, _ghosts, _levels); }

    // Visits the slots of the ball and then the cars, live or not.
    void ForEachBody(auto visit) { VisitAll(visit, _balls, _cars); }

    template <class Kind>
    EntityRange<Kind> GetAll(bool excludeCulled = false) {
        return {Slots<Kind>(), excludeCulled};
    }

    template <class Kind>
    EntityRange<const Kind> GetAll(bool excludeCulled = false) const {
        return {Slots<Kind>(), excludeCulled};
    }

    EntityRange<Car> GetAllCars() { return GetAll<Car>(); }
    EntityRange<const Car> GetAllCars() const { return GetAll<Car>(); }
    EntityRange<Ghost> GetAllGhosts() { return GetAll<Ghost>(); }
    EntityRange<const Ghost> GetAllGhosts() const { return GetAll<Ghost>(); }

    Entity* GetEntity(const EntityRef& ref);
    // A handle still finds a culled entity, since Get calls IsLive without excluding those.
    Ball* GetBall(EntityRefBall ref) { return Get<Ball>(ref); }
    Car* GetCar(EntityRefCar ref) { return Get<Car>(ref); }
    Gameplay* GetGameplay(EntityRefGameplay ref) { return Get<Gameplay>(ref); }
    Ghost* GetGhost(EntityRefGhost ref) { return Get<Ghost>(ref); }
    Level* GetLevel(EntityRefLevel ref) { return Get<Level>(ref); }

    // A culled ball or car is not found by these.
    Ball* GetBall() { return _balls[0].Flags == EntityFlags::Active ? _balls.data() : nullptr; }
    // The whole flag word is compared, so any bit besides Active gives null, not only Culled.
    Gameplay* GetGameplay() { return _gameplays[0].Flags == EntityFlags::Active ? _gameplays.data() : nullptr; }
    // IsLive looks only at Active and DestroyPending here, so the arena is found even when culled.
    Level* GetLevel() { return _levels[0].IsLive() ? _levels.data() : nullptr; }
    Car* GetCar(PlayerRef player);
    Ghost* GetGhost(PlayerRef player);

    const Entity* GetEntity(const EntityRef& ref) const { return Mutable().GetEntity(ref); }
    const Ball* GetBall(EntityRefBall ref) const { return Mutable().GetBall(ref); }
    const Car* GetCar(EntityRefCar ref) const { return Mutable().GetCar(ref); }
    const Gameplay* GetGameplay(EntityRefGameplay ref) const { return Mutable().GetGameplay(ref); }
    const Ghost* GetGhost(EntityRefGhost ref) const { return Mutable().GetGhost(ref); }
    const Level* GetLevel(EntityRefLevel ref) const { return Mutable().GetLevel(ref); }
    const Ball* GetBall() const { return Mutable().GetBall(); }
    const Gameplay* GetGameplay() const { return Mutable().GetGameplay(); }
    const Level* GetLevel() const { return Mutable().GetLevel(); }
    const Car* GetCar(PlayerRef player) const { return Mutable().GetCar(player); }
    const Ghost* GetGhost(PlayerRef player) const { return Mutable().GetGhost(player); }

    int GetGhostsReadyCount() const;

    void Serialize(BitStream& stream);

private:
    // The cast is sound only as long as the look-ups called through it write nothing.
    Entities& Mutable() const { return const_cast<Entities&>(*this); }

    // The fold runs from left to right, so the order of the arguments is the order of the visits.
    // The callable is passed by reference and keeps its state from one array to the next.
    static void VisitAll(auto& visit, auto&... kinds) {
        const auto visitKind = [&](auto& slots) {
            for (auto& slot : slots) visit(slot);
        };
        (visitKind(kinds), ...);
    }

    template <class Kind>
    Kind* Get(TypedEntityRef<Kind::kType> ref) {
        // A negative index becomes a huge unsigned one, so at() throws for it too.
        Kind& slot = Slots<Kind>().at(ref.Index);
        // A handle taken at version 2 misses once the slot has been reused at version 4. An entity
        // waiting for destruction is already not found, though its slot is still taken.
        return slot.IsLive() && slot.Ref.Version == ref.Version ? &slot : nullptr;
    }

    // Checksums of the raw bytes depend on this order, and ForEachSlot repeats it for the stream.
    // Moving or adding an array means changing both, and a new kind also needs a case in
    // GetEntity.
    std::array<Ball, Ball::kMaxCount> _balls;
    std::array<Car, Car::kMaxCount> _cars;
    std::array<Gameplay, Gameplay::kMaxCount> _gameplays;
    std::array<Ghost, Ghost::kMaxCount> _ghosts;
    std::array<Level, Level::kMaxCount> _levels;
    // Names the trailing bytes, because unnamed padding has no defined contents and could make the
    // checksums of equal records differ.
    Padding<4> _unused;
};

}  // namespace korvalen::sim

/*
 * Vets the decoded blocks of a snapshot against the match that is to go on from them, and throws
 * at the first mismatch. CheckSnapshot compares the globals with the match's own, then walks the
 * entity slots with an EntityCheck. That tests a slot's header and then takes one of two paths: a
 * free slot must be blank, and a live one goes to the CheckLive overload for its kind. What no
 * single slot can show, that the level and a ghost for each seat are present, is asked after the
 * walk.
 */
#include "sim/frame/snapshot_check.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "sim/bots/behaviour_tree.h"
#include "sim/frame/frame.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

// Far beyond any match, and far from overflowing.
constexpr int32_t kMaxCounter = 1 << 30;

// The text in `what` ends the message, so a failed "seat" check reads "invalid snapshot: bad
// seat".
void Require(bool condition, std::string_view what) {
    if (!condition) throw std::invalid_argument(fmt::format("invalid snapshot: bad {}", what));
}

// The upper bound is exclusive: 0 and 1073741823 pass, -1 and 1073741824 do not.
bool IsCounter(int32_t value) {
    return value >= 0 && value < kMaxCounter;
}

// RawBytes takes only records without gaps, so a difference here is a difference in some field,
// padding fields included.
bool HaveSameBytes(const auto& a, const auto& b) {
    return std::ranges::equal(RawBytes(a), RawBytes(b));
}

// Only a body's motion changes once it is made.
bool IsBodyOf(const BodySettings& settings, lockstep::RigidBody body) {
    // The body came by value, so clearing its motion leaves the entity as it is. What remains must
    // equal a newly made body.
    body.Velocity = body.AngularVelocity = body.Kick = {};
    return body == settings.PhysicsSettings.MakeBody();
}

// The visitor that ForEachSlot calls for each slot. It holds references only, so the match and the
// entities must outlive it.
class EntityCheck {
public:
    EntityCheck(const Frame& match, const Entities& entities)
        : _match(match), _settings(match.Settings()), _entities(entities) {}

    template <class Kind>
    void operator()(const Kind& slot) const {
        // The index comes from the slot's address within its kind's array, so this must be given
        // the slot itself and not a copy. The third slot gives 2, and its Ref.Index must then be 2
        // as well.
        const auto index = static_cast<int32_t>(&slot - _entities.Slots<Kind>().data());
        Require(slot.Ref.Index == index && slot.Type() == Kind::kType && IsCounter(slot.Ref.Version), "entity header");
        // A free slot may differ from a new entity only in its Ref, which keeps its index and
        // version. Frames are checksummed as raw bytes, so leftovers in a free slot would count
        // too.
        if (slot.Flags == 0) {
            Kind untouched{};
            untouched.Ref = slot.Ref;
            return Require(HaveSameBytes(slot, untouched), "free slot");
        }
        // With the two optional flags masked out, exactly Active must remain. Active with Culled
        // passes; Culled without Active fails, and so does an unknown bit.
        Require((slot.Flags & ~(EntityFlags::Culled | EntityFlags::NotCullable)) == EntityFlags::Active,
                "entity flags");
        // The overload follows from the slot's static type, so a new kind of entity needs a
        // CheckLive of its own.
        CheckLive(slot);
    }

private:
    // Whether it still names a live entity does not matter, so long as looking it up is harmless.
    void CheckHandle(const EntityRef& ref) const {
        // A handle to nothing passes. Any other needs a slot of its type and index, whether live
        // or free; the version is not compared.
        bool namesSlot = ref.Type == EntityTypes::None;
        _entities.ForEachSlot([&](const Entity& slot) {
            namesSlot = namesSlot || (slot.Type() == ref.Type && slot.Ref.Index == ref.Index);
        });
        Require(namesSlot, "handle");
    }

    void CheckSeat(PlayerRef player) const {
        Require(player.IsValid() && player.Seat() < _match.PlayerCount(), "seat");
    }

    void CheckBody(const BodyEntity& entity, const BodySettings& settings) const {
        Require(entity.Prefab == settings.Prefab, "view template");
        // A default body is accepted as well as one made from these settings.
        Require(entity.Body == lockstep::RigidBody() || IsBodyOf(settings, entity.Body), "rigid body");
        for (const Collision& entry : entity.Collisions.CollisionCache) {
            // Data.Other is read as a handle only in entries that are not static.
            if (entry.Type != CollisionType::Static) CheckHandle(entry.Data.Other);
        }
    }

    void CheckLive(const Ball& ball) const {
        Require(ball.Fields.GameSettings == &_settings.Game && ball.Fields.Settings == &_settings.Ball,
                "ball settings");
        CheckBody(ball, _settings.Ball);
        CheckHandle(ball.Fields.FirstInstigator);
        CheckHandle(ball.Fields.SecondInstigator);
    }

    void CheckLive(const Car& car) const {
        const CarSettings* settings = car.Fields.Settings.Asset(_match.Assets());
        // The null test has to come before CheckBody, which gets the settings by reference.
        Require(car.Fields.GameSettings == &_settings.Game && settings != nullptr, "car settings");
        // PlaceOnSpawnPoint later looks up the level's spawn points by this team.
        Require(_settings.Level.IsValidTeamId(car.Fields.TeamID), "team");
        CheckBody(car, *settings);
        CheckSeat(car.Fields.Player);
        CheckHandle(car.Fields.Owner);

        const BehaviourTreeComponent& bot = car.BehaviourTreeComponent;
        Require(bot.Tree.Asset(_match.Assets()) != nullptr, "behaviour tree");
        CheckHandle(bot.SharedData.Opponent);
        CheckHandle(bot.SharedData.Ball);
    }

    void CheckLive(const Gameplay& gameplay) const {
        const GameplayFields& fields = gameplay.Fields;
        Require(fields.GameSettings == &_settings.Game && fields.Settings == &_settings.Gameplay, "gameplay settings");
        Require(gameplay.State() <= EGameplayState::Finished, "gameplay state");
        for (const TeamContext& team : fields.Teams) {
            // An unused team may have an invalid ID, but its scores and places are still checked.
            Require(!team.IsValid() || _settings.Level.IsValidTeamId(team.ID), "team");
            Require(IsCounter(team.Statistics.Goals), "score");
            for (const PlayerContext& place : team.AllPlayers) {
                // An empty place holds a default PlayerRef and passes; any other must name a seat
                // of this match.
                if (place.Player != PlayerRef()) CheckSeat(place.Player);
                Require(IsCounter(place.Statistics.Goals) && IsCounter(place.Statistics.OwnGoals), "score");
            }
        }
    }

    void CheckLive(const Ghost& ghost) const {
        Require(ghost.Fields.GameSettings == &_settings.Game, "seat settings");
        // There is no need to compare with the number of spawn points, since PlaceOnSpawnPoint
        // takes the index modulo that number.
        Require(IsCounter(ghost.Fields.SpawnpointIndex), "spawn point");
        CheckSeat(ghost.Fields.Player);
        CheckHandle(ghost.Fields.Car);
    }

    void CheckLive(const Level& level) const { Require(level.Fields.Settings == &_settings.Level, "level settings"); }

    const Frame& _match;
    const MatchSettings& _settings;
    const Entities& _entities;
};

}  // namespace

void CheckSnapshot(const Frame& match, const Globals& globals, const Entities& entities) {
    const Globals& own = match.Global();
    Require(globals.DeltaTime == own.DeltaTime, "tick length");
    Require(globals.Map == own.Map, "map");
    Require(HaveSameBytes(globals.PhysicsSettings, own.PhysicsSettings), "physics settings");

    entities.ForEachSlot(EntityCheck(match, entities));
    // A block with nothing but free slots gets through the walk, so the entities a match needs are
    // asked for by name. With 4 players, seats 0 to 3 must each have a ghost.
    Require(entities.GetLevel() != nullptr, "level");
    for (int seat = 0; seat < match.PlayerCount(); ++seat) {
        Require(entities.GetGhost(PlayerRef(seat)) != nullptr, "seat");
    }
}

}  // namespace korvalen::sim

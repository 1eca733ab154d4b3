/*
 * Advances a match by one tick and copies its state between frames. Simulate stores the inputs,
 * marks bodies for culling, takes in player data, updates the enabled systems in list order and
 * empties the destroy queue last, so an entity destroyed during the updates keeps its slot until
 * they are done. Systems reach one another through Raise, which calls the listeners at once,
 * inside the step that raised the signal.
 */
#include "sim/frame/frame.h"

#include <stdexcept>

#include "base/log.h"
#include "lockstep/physics/map.h"
#include "lockstep/physics/simulation_config.h"
#include "sim/frame/player_data.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen::sim {
namespace {

using lockstep::InputFlags;

constexpr size_t kDestroyQueueCapacity = 64;

// A fault in one step must not keep the rest of the tick from running. It is the same fault on every peer.
void RunLoggingErrors(const Frame& frame, auto step) {
    // Nothing is rolled back. What the step changed before it threw stays, and listeners it had
    // not reached miss the signal.
    try {
        step();
    } catch (const std::exception& error) {
        log::Error("The simulation failed in tick {}: {}", frame.Number(), error.what());
    }
}

template <class Kind>
void Remove(Frame& frame, Kind& slot) {
    frame.Raise(&ISignalOnDestroy<Kind>::OnDestroy, slot);
    frame.Raise(&ISignalOnEntityDestroy::OnEntityDestroy, slot);
    // Assigning a fresh Kind wipes Ref too, so it is saved first. Remove and Create each raise the
    // version: a ref with version 3 is stale once the slot holds 4, and the next entity there gets
    // 5.
    const EntityRef ref = slot.Ref;
    slot = Kind{};
    slot.Ref = {ref.Index, ref.Version + 1, ref.Type};
}

}  // namespace

Frame::Frame(const AssetDatabase& assets, sim::RuntimeConfig config, const sim::SessionConfig& session,
             SystemList systems)
    : Frame(std::make_shared<FrameContext>(assets, std::move(config), session, std::move(systems))) {}

Frame::Frame(std::shared_ptr<const FrameContext> context)
    : _context(std::move(context)), _playerData(std::make_shared<PlayerDataMap>()) {
    _destroyQueue.reserve(kDestroyQueueCapacity);
    _globals.PhysicsSettings = Settings().Simulation.Physics;
    _globals.RngSession = lockstep::RngSession(RuntimeConfig().Seed);
    _globals.Map = &Map();
    _globals.DeltaTime = Fixed(1) / lockstep::kTickRate;
    // Every system starts enabled. Set throws std::out_of_range for index 256, so a match can hold
    // at most 256 systems.
    for (int index = 0; index < std::ssize(_context->systems); ++index) _globals.Systems.Set(index);
}

int Frame::PlayerCount() const {
    return Settings().Gameplay.TotalPlayers();
}

int Frame::SeatOf(PlayerRef player) {
    if (!player.IsValid() || player.Seat() >= lockstep::kMaxSeats) throw std::out_of_range("player");
    return player.Seat();
}

bool Frame::IsPlayerPresent(PlayerRef player) const {
    return !HasFlag(GetPlayerInputFlags(player), InputFlags::PlayerNotPresent);
}

const RuntimePlayer* Frame::GetPlayerData(PlayerRef player) const {
    const std::optional<RuntimePlayerData>& data = _playerData->Seats[SeatOf(player)];
    return data ? &data->Player : nullptr;
}

std::optional<int32_t> Frame::GetActorId(PlayerRef player) const {
    const std::optional<RuntimePlayerData>& data = _playerData->Seats[SeatOf(player)];
    return data ? std::optional(data->ActorId) : std::nullopt;
}

const RuntimePlayer& Frame::GetPlayerOrAIConfig(PlayerRef player) const {
    const RuntimePlayer* sent = GetPlayerData(player);
    return sent != nullptr ? *sent : RuntimeConfig().AIConfigs.at(player.Seat());
}

void Frame::Destroy(Entity* entity) {
    if (entity == nullptr || !entity->IsLive()) return;
    entity->Flags |= EntityFlags::DestroyPending;
    _destroyQueue.push_back(entity->Ref);
}

std::unique_ptr<lockstep::FrameBase> Frame::Clone() const {
    auto clone = std::make_unique<Frame>(_context);
    clone->CopyFrom(*this);
    return clone;
}

void Frame::CopyFrom(const FrameBase& other) {
    const auto& source = static_cast<const Frame&>(other);
    FrameBase::operator=(source);
    Entities::operator=(source);
    _globals = source._globals;
    _playerData = source._playerData;
    _inputFlags = source._inputFlags;
}

void Frame::Start() {
    // All systems are initialised before the first OnEnabled. A signal raised from OnInit can
    // still reach a system whose own OnInit has not run.
    for (const auto& system : _context->systems) RunLoggingErrors(*this, [&] { system->OnInit(*this); });
    for (const auto& system : _context->systems) RunLoggingErrors(*this, [&] { system->OnEnabled(*this); });
}

void Frame::Simulate(const lockstep::TickInputs& inputs) {
    ApplyInputs(inputs.seats);
    PreSimulatePrepare();
    UpdatePlayerData(inputs);
    // The bit is read when the system's turn comes: switching off a later system takes effect in
    // this tick, an earlier one in the next.
    for (int index = 0; index < std::ssize(_context->systems); ++index) {
        if (_globals.Systems.IsSet(index)) RunLoggingErrors(*this, [&] { _context->systems[index]->Update(*this); });
    }
    PostSimulateCleanup();
}

void Frame::ApplyInputs(const lockstep::SeatInputs& seats) {
    for (int seat = 0; seat < PlayerCount(); ++seat) {
        _globals.Inputs[seat] = Input::FromBytes(seats[seat].bytes);
        _inputFlags[seat] = seats[seat].flags;
    }
}

void Frame::PreSimulatePrepare() {
    const std::optional<PredictionArea>& area = SessionConfig().PredictionArea;
    if (IsVerified() || !area) return;
    ForEachBody([&](BodyEntity& body) {
        if (!body.IsLive() || (body.Flags & EntityFlags::NotCullable) != 0) return;
        // Comparing squares spares a root. With radius 10, a body 10 away gives 100 > 100 and
        // stays in, while one 11 away gives 121 and is culled.
        const bool isOutside = (body.Transform.Position - area->Center).SqrMagnitude() > area->Radius * area->Radius;
        body.Flags = isOutside ? body.Flags | EntityFlags::Culled : body.Flags & ~EntityFlags::Culled;
    });
}

void Frame::UpdatePlayerData(const lockstep::TickInputs& inputs) {
    std::array<bool, lockstep::kMaxSeats> hasReceived{};
    for (int seat = 0; seat < PlayerCount(); ++seat) {
        if (inputs.playerData[seat].empty() || HasFlag(inputs.seats[seat].flags, InputFlags::Command)) continue;
        std::optional<RuntimePlayerData> data = RuntimePlayerData::FromMessage(inputs.playerData[seat]);
        if (!data) {
            log::Warning("Dropped the player data of seat {} in tick {}: it does not decode", seat, Number());
            continue;
        }
        // Other frames may hold the current map, so the change goes into a copy.
        auto map = std::make_shared<PlayerDataMap>(*_playerData);
        map->Seats[seat] = std::move(data);
        _playerData = std::move(map);
        hasReceived[seat] = true;
    }
    // Signals wait until every seat's data is stored, so a listener for seat 0 already sees what
    // seat 3 sent in the same tick.
    for (int seat = 0; seat < PlayerCount(); ++seat) {
        if (!hasReceived[seat]) continue;
        RunLoggingErrors(*this, [&] { Raise(&ISignalOnPlayerDataSet::OnPlayerDataSet, PlayerRef(seat)); });
    }
}

void Frame::PostSimulateCleanup() {
    // By index, because a listener may destroy more.
    for (size_t next = 0; next < _destroyQueue.size(); ++next) {
        // A copy, because a listener's Destroy may grow the vector and move its elements. A ref
        // queued twice matches no slot the second time, as its version has moved on.
        const EntityRef ref = _destroyQueue[next];
        ForEachSlot([&](auto& slot) {
            if (slot.Ref == ref) Remove(*this, slot);
        });
    }
    _destroyQueue.clear();
}

}  // namespace korvalen::sim

#pragma once

#include "lockstep/runner/frame_base.h"
#include "sim/frame/entities.h"
#include "sim/frame/frame_context.h"
#include "sim/frame/frame_events.h"
#include "sim/frame/globals.h"
#include "sim/systems/system_setup.h"

namespace korvalen::sim {

struct PlayerDataMap;

// The whole state of a match at one tick: its entities, its globals and what its players have sent.
//
// The frames of one match belong to one thread at a time. The asset database must outlive them.
class Frame final : public lockstep::FrameBase, public Entities {
public:
    // Throws std::invalid_argument unless the configuration makes a playable match.
    Frame(const AssetDatabase& assets, sim::RuntimeConfig config, const sim::SessionConfig& session = {},
          SystemList systems = SystemSetup::CreateSystems());
    explicit Frame(std::shared_ptr<const FrameContext> context);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    const AssetDatabase& Assets() const { return _context->assets; }
    const sim::RuntimeConfig& RuntimeConfig() const { return _context->config; }
    const sim::SessionConfig& SessionConfig() const { return _context->session; }
    const MatchSettings& Settings() const { return _context->settings; }
    const lockstep::Map& Map() const { return Settings().Map; }
    int PlayerCount() const;

    Globals& Global() { return _globals; }
    const Globals& Global() const { return _globals; }
    Fixed DeltaTime() const { return _globals.DeltaTime; }
    lockstep::RngSession& RNG() { return _globals.RngSession; }

    // These throw std::out_of_range for a player that has no seat.
    Input& GetPlayerInput(PlayerRef player) { return _globals.Inputs[SeatOf(player)]; }
    const Input& GetPlayerInput(PlayerRef player) const { return _globals.Inputs[SeatOf(player)]; }
    void SetPlayerInput(PlayerRef player, const Input& input) { GetPlayerInput(player) = input; }
    lockstep::InputFlags GetPlayerInputFlags(PlayerRef player) const { return _inputFlags[SeatOf(player)]; }
    bool IsPlayerPresent(PlayerRef player) const;

    // What the player has sent, or null.
    const RuntimePlayer* GetPlayerData(PlayerRef player) const;

    // Who in the room sent that, if anyone has.
    std::optional<int32_t> GetActorId(PlayerRef player) const;

    // What the player has sent, or else the seat's fallback.
    const RuntimePlayer& GetPlayerOrAIConfig(PlayerRef player) const;

    // Takes the first free slot of the kind; null when there is none.
    template <class Kind>
    Kind* Create();

    // The entity can no longer be found, but keeps its slot until the tick ends. Ignores what is null or not live.
    void Destroy(Entity* entity);

    FrameEvents& Events() { return _events; }
    const FrameEvents& Events() const { return _events; }

    // For example Raise(&ISignalOnPlayerDataSet::OnPlayerDataSet, player).
    template <class Interface, class Operation>
    void Raise(Operation Interface::* operation, auto&&... arguments) {
        const Listeners<Interface>& listeners = _context->signals;
        for (const auto& [system, runtimeIndex] : listeners.entries) {
            if (_globals.Systems.IsSet(runtimeIndex)) (system->*operation)(*this, arguments...);
        }
    }

    std::unique_ptr<FrameBase> Clone() const override;
    void CopyFrom(const FrameBase& other) override;
    void Start() override;
    void Simulate(const lockstep::TickInputs& inputs) override;
    size_t EventCount() const override { return _events.Count(); }
    lockstep::EventKey EventKeyAt(size_t index) const override { return _events.KeyAt(index); }
    void Reset() override { _events.Clear(); }
    Bytes Serialize() const override;
    void Deserialize(ByteView bytes) override;  // changes nothing when it throws
    uint64_t CalculateChecksum() const override;
    std::string DumpFrame() const override;

private:
    static int SeatOf(PlayerRef player);

    void ApplyInputs(const lockstep::SeatInputs& seats);
    void PreSimulatePrepare();
    void UpdatePlayerData(const lockstep::TickInputs& inputs);
    void PostSimulateCleanup();

    std::shared_ptr<const FrameContext> _context;
    Globals _globals;
    std::shared_ptr<const PlayerDataMap> _playerData;
    std::array<lockstep::InputFlags, lockstep::kMaxSeats> _inputFlags{};  // of the latest tick
    std::vector<EntityRef> _destroyQueue;
    FrameEvents _events;
};

template <class Kind>
Kind* Frame::Create() {
    for (Kind& slot : Slots<Kind>()) {
        if (slot.Flags != 0) continue;
        ++slot.Ref.Version;
        slot.Flags = EntityFlags::Active;
        Raise(&ISignalOnEntityCreated::OnEntityCreated, slot);
        Raise(&ISignalOnCreated<Kind>::OnCreated, slot);
        return &slot;
    }
    return nullptr;
}

}  // namespace korvalen::sim

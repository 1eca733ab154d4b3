#pragma once

#include <optional>

#include "base/event.h"
#include "client/shell/front_end.h"
#include "engine/scene/component.h"
#include "frontend/matchmaking/room/matchmaking_premade.h"
#include "frontend/matchmaking/run/matchmaking_run.h"
#include "frontend/matchmaking/run/room_names.h"

namespace korvalen {

class RoomNetwork;
class RoomSeeker;

// Finds, creates, joins and rejoins rooms, one run at a time. A run ends in success (the room has been told to start),
// is cancelled, or fails. It provides itself as a service, and as the MatchFinder; it must wake before the Game.
//
// Subscribe just before Run: the end of a run removes every handler. A run that ends without disconnecting leaves the
// player in the room, which is how a room is handed to its match.
class Matchmaking final : public Component, public MatchFinder, private RoomListener {
public:
    using Mode = MatchmakingMode;
    using Type = MatchmakingType;
    using PurposeCode = MatchmakingPurpose;
    using Result = MatchmakingResult;
    using StartParameter = MatchmakingStartParameter;

    void Initialize() override;
    void Tick() override;
    void Deinitialize() override;
    void RememberMatch(const std::string& roomName, const std::string& gameplaySettings, float secondsLeft,
                       Region region) override;
    void ForgetMatch() override;

    // Only logs an error while another run is active, or when the parameters make no sense.
    void Run(StartParameter parameter);

    // Cancels the run. Disconnecting leaves the room or, outside one, the network; with or without a run.
    void Stop(bool disconnect);
    void ClearCallbacks();

    // The master offers a party's room to strangers as a quick match. False for anyone else.
    bool OpenGame(const sim::RuntimeConfig& gameConfig);
    void SendPremadeInfo(const MatchmakingPremade& premade);
    void SendStart();
    void SendGameConfig();
    void UpdatePlayerConfig(const sim::RuntimePlayer& playerConfig);

    Region GetRegionAndValidate(std::string_view roomName) const { return _roomNames.GetRegionAndValidate(roomName); }

    bool IsActive() const { return _run.isActive; }
    GameInfo* GetGameInfo() { return IsActive() ? &_run.GameInfo : nullptr; }

    // These describe the last run until the next begins.
    Type GameType() const { return _run.GameType; }
    Region GetRegion() const { return _run.Region; }
    float RemainingTime() const { return _run.SoftTimeout - _run.Elapsed(Time()); }
    bool IsSoftTimeout() const { return _run.IsSoftTimeout(Time()); }
    bool IsHardTimeout() const { return _run.IsHardTimeout(Time()); }

    Event<> OnStarted;
    Event<> OnFinished;  // after OnCancel, OnFail or OnSuccess
    Event<> OnCancel;
    Event<const Result&> OnFail;
    Event<const GameInfo&> OnSuccess;
    Event<const GameInfo&> OnRoomCreated;
    Event<const GameInfo&> OnRoomJoined;
    Event<> OnRoomLeft;
    Event<bool> OnRoomUpdated;  // whether the room is visible now
    Event<const RoomPlayer&, const GameInfo&> OnPlayerJoined;
    Event<const RoomPlayer&, const GameInfo&> OnPlayerLeft;
    Event<const RoomPlayer&> OnPlayerUpdated;
    Event<const MatchmakingPremade&> OnPremadeStarted;  // only for those who were in the room when it was announced

private:
    void Awake() override;

    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnNetworkPlayerConnected(const RoomPlayer& player) override;
    void OnNetworkPlayerDisconnected(const RoomPlayer& player) override;
    void OnNetworkPlayerActivityChanged(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& newMaster) override;
    void OnNetworkPlayerPropertiesChanged(const RoomPlayer& player, const Properties& changes) override;
    void OnNetworkCustomRoomPropertiesChanged(const Properties& changes) override;

    void FollowMaster(const std::string& roomName);
    void TakeGameConfig(const Properties& properties);
    bool IsTimeToStart(const Room& room) const;
    void AnnouncePremade();

    void Succeed();
    void Fail(const Result& result);
    void End(bool disconnect, const std::function<void()>& raiseOutcome);
    void LeaveRoomOrNetwork();

    RoomNetwork& Network() const;

    RoomNames _roomNames;
    MatchmakingRun _run;
    Handle<RoomSeeker> _seeker;
    bool _hasJoinedRoom = false;
    bool _isVisible = false;
    std::optional<MatchmakingPremade> _announcedPremade;
};

}  // namespace korvalen

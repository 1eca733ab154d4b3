#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "frontend/matchmaking/run/matchmaking_run.h"

namespace korvalen {

class RoomNames;
class RoomNetwork;
struct MatchmakingSettings;

// The first half of a matchmaking run: it gets the player connected and into a room, and again whenever the room is
// lost. It retries for as long as the run's limits allow, and asks a server that is full again after a pause of 1 s to
// 4 s, until the soft time-out.
class RoomSeeker final : public Component, public RoomListener {
public:
    RoomSeeker(MatchmakingRun& run, const RoomNames& roomNames) : _run(run), _roomNames(roomNames) {}

    // Leaves the present room first.
    void Begin();

    // Lets a join be refused again and again until the soft time-out.
    void KeepTryingToJoin() { _keepsTryingToJoin = true; }

    bool IsReconnecting() const { return _isReconnecting; }
    void Halt();

    Event<const MatchmakingResult&> Failed;
    Event<const std::string& /*roomName*/> MasterFound;

private:
    void OnConnectedToMaster() override;
    void OnFailedToConnectToNetwork(DisconnectCause cause) override;
    void OnNetworkMaxCccuReached() override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnDisconnectedFromNetwork() override;
    void OnNetworkCreateRoomFailed(const RoomFailure& failure) override;
    void OnNetworkJoinRoomFailed(const RoomFailure& failure) override;
    void OnNetworkRandomJoinFailed(const RoomFailure& failure) override;
    void OnUpdatedFriendList(std::span<const FriendLocation> friends) override;

    void Reconnect();
    Routine ReconnectRoutine();
    void RetryLater(float seconds);
    Routine RetryRoutine(float seconds);
    bool WaitsForRoom(const RoomFailure& failure);

    void JoinOrCreateRoom();
    bool SendRoomOperation();
    bool SendCreate();
    bool SendJoin();
    bool SendJoinRandom();
    std::string NewRoomName() const;
    RoomOptions NewRoomOptions() const;

    void Fail(const auto& reason);
    void LogRefusal(std::string_view tag, const RoomFailure& failure) const;
    RoomNetwork& Network() const;
    const MatchmakingSettings& Settings() const;

    MatchmakingRun& _run;
    const RoomNames& _roomNames;
    MatchmakingMode _currentMode = MatchmakingMode::None;
    int _createAttempts = 0;
    int _joinAttempts = 0;
    size_t _fullServerRefusals = 0;
    bool _keepsTryingToJoin = false;
    bool _isReconnecting = false;
    std::string _previousRoom;  // the one that was left for this run
    Handle<RunningRoutine> _retry;
};

}  // namespace korvalen

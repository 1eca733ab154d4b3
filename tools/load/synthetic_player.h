#pragma once

#include <random>

#include "load/metered_link.h"
#include "lockstep/runner/runner.h"
#include "platform/rooms/room_client.h"

namespace korvalen::load {

constexpr int kPlayersPerMatch = 6;

// Does what a game does, through the game's own client code: registers, stays in its service room, meets the others in
// a room, and plays with a stick that never rests, which is the most that a player can make the relay send.
class SyntheticPlayer final : private RoomListener, private lockstep::RunnerListener {
public:
    SyntheticPlayer(Network& network, const ServerEndpoint& server, const Clock& clock, std::string room);

    // As often as possible. The runner is ticked sixty times a second.
    void Poll(double now);

    bool IsInRoom() const { return _rooms.InRoom(); }
    bool IsPlaying() const { return _runner && _runner->HasStarted(); }
    bool HasFailed() const { return _hasFailed; }
    LinkFigures TakeFigures() { return _link ? _link->TakeFigures() : LinkFigures{}; }

private:
    void Fail(std::string_view why);
    void StartRunner(double now);

    void OnConnectedToMaster() override;
    void OnNetworkJoinRoomFailed(const RoomFailure& failure) override { Fail(failure.message); }
    void OnFailedToConnectToNetwork(DisconnectCause cause) override { Fail(NameOf(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Fail(NameOf(cause)); }

    void OnGameStarted() override;
    lockstep::InputBytes PollInput(int seat) override;
    void OnDesync(const lockstep::DesyncReport&) override { Fail("desync"); }
    void OnRefused() override { Fail("no seat"); }
    using RoomListener::OnEvent;
    using RunnerListener::OnEvent;

    const Clock& _clock;
    std::string _room;
    ServerConnection _backend;
    FixedServerDirectory _server;
    RoomClient _rooms;
    std::optional<MeteredLink> _link;
    std::optional<lockstep::Runner> _runner;

    std::minstd_rand _random{std::random_device{}()};
    double _nextFrame = 0;
    double _heading = 0;
    double _turn = 0;
    bool _hasFailed = false;
    Lifetime _lifetime;
};

}  // namespace korvalen::load

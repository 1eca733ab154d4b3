#pragma once

#include <random>

#include "load/metered_link.h"
#include "lockstep/runner/runner.h"
#include "platform/rooms/room_client.h"

namespace korvalen::load {

constexpr int kPlayersPerMatch = 6;

// Does what a game does, through the game's own client code: registers, stays in its service room, meets the others in
// a room, and plays with a stick that never rests, which is the most that a player can make the relay send. A server
// that is full is asked again after 1, 2 and 4 s, and then the player goes on to the next, as a new account there.
class SyntheticPlayer final : private RoomListener, private lockstep::RunnerListener {
public:
    // The servers outlive the player, who starts at the one of this index.
    SyntheticPlayer(Network& network, std::span<const ServerEndpoint> servers, size_t first, const Clock& clock,
                    std::string room);

    // As often as possible: the player takes in what came and ticks its runner sixty times a second.
    void Poll(double now);

    bool IsInRoom() const { return _visit->rooms.InRoom(); }
    bool IsPlaying() const { return _runner && _runner->HasStarted(); }
    bool HasFailed() const { return _hasFailed; }
    // Of the servers, those that the player left because they were full.
    int ServersLeft() const { return _serversLeft; }
    // At another server than the one that it started at, whether it went on there or a full server sent it.
    bool PlaysElsewhere() const;
    LinkFigures TakeFigures() { return _link ? _link->TakeFigures() : LinkFigures{}; }

private:
    // At one server.
    struct Visit {
        Visit(Network& network, const ServerEndpoint& endpoint, const Clock& clock)
            : backend(network), server(endpoint), rooms(network, server, clock) {}

        ServerConnection backend;
        FixedServerDirectory server;
        RoomClient rooms;
        Lifetime lifetime;
    };

    void GoTo(size_t server);
    void Fail(std::string_view why);
    void StartRunner(double now);
    void EnterRoom();

    void OnConnectedToMaster() override { EnterRoom(); }
    void OnNetworkJoinRoomFailed(const RoomFailure& failure) override;
    void OnFailedToConnectToNetwork(DisconnectCause cause) override { Fail(NameOf(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Fail(NameOf(cause)); }

    void OnGameStarted() override;
    lockstep::InputBytes PollInput(int seat) override;
    void OnDesync(const lockstep::DesyncReport&) override { Fail("desync"); }
    void OnRefused() override { Fail("no seat"); }
    using RoomListener::OnEvent;
    using RunnerListener::OnEvent;

    Network& _network;
    std::span<const ServerEndpoint> _servers;
    const Clock& _clock;
    std::string _room;
    size_t _first = 0;
    size_t _server = 0;
    std::unique_ptr<Visit> _visit;
    std::optional<MeteredLink> _link;
    std::optional<lockstep::Runner> _runner;

    std::minstd_rand _random{std::random_device{}()};
    double _nextFrame = 0;
    double _heading = 0;
    double _turn = 0;
    size_t _fullAnswers = 0;
    double _firstFullAt = 0;
    std::optional<double> _askAgainAt;
    bool _goesOn = false;
    int _serversLeft = 0;
    bool _hasFailed = false;
};

}  // namespace korvalen::load

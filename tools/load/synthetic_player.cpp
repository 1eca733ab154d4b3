/*
 * Takes one simulated player from registration to lockstep play. GoTo opens a visit to a server
 * and registers there, the login connects the room client, and once the shared room is full Poll
 * starts the runner. Callbacks that need a delay or a new visit only leave a time or a flag, which
 * Poll acts on. A failure is logged once and remembered, not thrown.
 */
#include "load/synthetic_player.h"

#include <array>
#include <cmath>

#include "base/clock.h"
#include "base/log.h"
#include "load/digest_frame.h"
#include "load/new_account.h"
#include "lockstep/relay/controls.h"
#include "protocol/rooms/flags.h"

namespace korvalen::load {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kFullTilt = 65'536;
constexpr size_t kPlayerDataSize = 200;
// As the game waits for a full server before it goes on to another.
constexpr std::array kFullServerPauses{1.0, 2.0, 4.0};
// How long a game's search for a 3v3 lasts before it gives up.
constexpr double kSearchSeconds = 12;

}  // namespace

SyntheticPlayer::SyntheticPlayer(Network& network, std::span<const ServerEndpoint> servers, size_t first,
                                 const Clock& clock, std::string room)
    : _network(network), _servers(servers), _clock(clock), _room(std::move(room)), _first(first) {
    GoTo(first);
}

// Compares the address that the room client is at, not _server with _first, because a server may
// send the client elsewhere without GoTo.
bool SyntheticPlayer::PlaysElsewhere() const {
    return IsPlaying() && _visit->rooms.Server().address != _servers[_first].address;
}

void SyntheticPlayer::GoTo(size_t server) {
    _server = server;
    // Ends the old visit before the new one is built. The assignment below would otherwise
    // construct the second while the first still exists.
    _visit.reset();
    _visit = std::make_unique<Visit>(_network, _servers[server], _clock);
    Visit& visit = *_visit;
    visit.rooms.AddListener(*this);
    visit.backend.closed.Subscribe(visit.lifetime, [this](const protocol::Disconnection& why) { Fail(why.detail); });

    const auto fail = [this](const protocol::Failure& failure) { Fail(failure.message); };
    // Holds the visit by reference, hence the guard below. The lifetime is the last member of
    // Visit and so is destroyed first, before the clients used here.
    const auto goOnline = [&visit, fail](const protocol::LoggedIn& login) {
        visit.backend.Ask(protocol::JoinServiceRoom{}, [](protocol::Done) {}, fail);
        visit.rooms.SetAuthentication({login.user, login.ticket});
        visit.rooms.Connect("load", Region::None);
    };
    visit.backend.Connect(_servers[server]);
    visit.backend.Ask(NewAccount(), visit.lifetime.Guard(goOnline), visit.lifetime.Guard(fail));
}

void SyntheticPlayer::Poll(double now) {
    if (now < _nextFrame) return;
    // A slightly late call keeps the rhythm, while after a stall of half a second the next frame
    // is due at once and the thirty missed ones are not made up.
    _nextFrame = std::max(_nextFrame + kFrameSeconds, now);
    // Each datagram knows when it reached the machine, so that what came is taken in once a frame, as a game does.
    if (_link) _link->Collect(now);

    _visit->rooms.Poll();
    // GoTo destroys the room client, so this waits until that client's Poll has returned. The
    // index wraps: after server 2 of 3 comes 0.
    if (std::exchange(_goesOn, false)) {
        ++_serversLeft;
        GoTo((_server + 1) % _servers.size());
    }
    if (_askAgainAt && now >= *_askAgainAt) {
        _askAgainAt.reset();
        EnterRoom();
    }
    if (_runner) {
        _runner->Tick();
    } else if (_visit->rooms.InRoom() && _visit->rooms.CurrentRoom()->IsFull() && !_hasFailed) {
        StartRunner(now);
    }
}

void SyntheticPlayer::Fail(std::string_view why) {
    if (!std::exchange(_hasFailed, true)) log::Error("A player of {} failed: {}", _room, why);
}

void SyntheticPlayer::EnterRoom() {
    _visit->rooms.JoinOrCreateRoom(_room, {.settings = {.isVisible = false, .maxPlayers = kPlayersPerMatch},
                                           .properties = {{protocol::kStartKey, true}}});
}

// With several servers, full answers one to three are followed by pauses of 1, 2 and 4 s, and the
// fourth moves the player on. With one server and instant answers, they come at 0, 1, 3, 7 and 11
// s, and the last fails, since 11 + 4 exceeds 12.
void SyntheticPlayer::OnNetworkJoinRoomFailed(const RoomFailure& failure) {
    if (failure.code != RoomError::ServerFull) return Fail(failure.message);
    const double now = _clock.Seconds();
    if (_fullAnswers == 0) _firstFullAt = now;
    const bool goesOn = _fullAnswers >= kFullServerPauses.size() && _servers.size() > 1;
    if (!goesOn) {
        // With no other server, a game asks the same one until its search times out.
        if (now + kFullServerPauses.back() > _firstFullAt + kSearchSeconds) return Fail("the server stayed full");
        _askAgainAt = now + kFullServerPauses[std::min(_fullAnswers++, kFullServerPauses.size() - 1)];
        return;
    }
    // Not from within the client that tells.
    _fullAnswers = 0;
    _goesOn = true;
}

// The runner keeps a pointer to _link, which must therefore be filled first and, being declared
// before _runner, is destroyed after it. A missing link marks the player as failed, which stops
// Poll from trying again every frame.
void SyntheticPlayer::StartRunner(double now) {
    std::unique_ptr<lockstep::PeerLink> link = _visit->rooms.OpenMatchLink();
    if (!link) return Fail("no link");
    _link.emplace(std::move(link));
    const lockstep::RunnerSettings settings{
        .mode = lockstep::GameMode::Multiplayer, .seatCount = kPlayersPerMatch, .link = &*_link};
    _runner.emplace(std::make_unique<DigestFrame>(), settings, _clock, static_cast<RunnerListener&>(*this));

    // Real players' frames are not in step with one another.
    _nextFrame = now + std::uniform_real_distribution(0.0, kFrameSeconds)(_random);
}

void SyntheticPlayer::OnGameStarted() {
    _runner->SendPlayerData(_runner->LocalSeats().front(), Bytes(kPlayerDataSize));
}

// The turn is redrawn on average once in 20 polls and added to the heading each time, by at most
// 0.2 radians, so the stick keeps its full length and only its direction changes.
lockstep::InputBytes SyntheticPlayer::PollInput(int) {
    const auto onceIn = [this](unsigned ticks) { return _random() % ticks == 0; };
    if (onceIn(20)) _turn = std::uniform_real_distribution(-0.2, 0.2)(_random);
    _heading += _turn;
    const lockstep::Controls controls{static_cast<int32_t>(kFullTilt * std::cos(_heading)),
                                      static_cast<int32_t>(kFullTilt * std::sin(_heading)), onceIn(60)};
    return controls.ToBytes();
}

}  // namespace korvalen::load

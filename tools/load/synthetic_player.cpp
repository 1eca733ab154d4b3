#include "load/synthetic_player.h"

#include <cmath>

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

}  // namespace

SyntheticPlayer::SyntheticPlayer(Network& network, const ServerEndpoint& server, const Clock& clock, std::string room)
    : _clock(clock), _room(std::move(room)), _backend(network), _server(server), _rooms(network, _server, clock) {
    _rooms.AddListener(*this);
    _backend.closed.Subscribe(_lifetime, [this](const protocol::Disconnection& why) { Fail(why.detail); });

    const auto fail = [this](const protocol::Failure& failure) { Fail(failure.message); };
    const auto goOnline = [this, fail](const protocol::LoggedIn& login) {
        _backend.Ask(protocol::JoinServiceRoom{}, [](protocol::Done) {}, fail);
        _rooms.SetAuthentication({login.user, login.ticket});
        _rooms.Connect("load", Region::None);
    };
    _backend.Connect(server);
    _backend.Ask(NewAccount(), goOnline, fail);
}

void SyntheticPlayer::Poll(double now) {
    if (_link) _link->Collect(now);
    if (now < _nextFrame) return;
    _nextFrame = std::max(_nextFrame + kFrameSeconds, now);

    _rooms.Poll();
    if (_runner) {
        _runner->Tick();
    } else if (_rooms.InRoom() && _rooms.CurrentRoom()->IsFull() && !_hasFailed) {
        StartRunner(now);
    }
}

void SyntheticPlayer::Fail(std::string_view why) {
    if (!std::exchange(_hasFailed, true)) log::Error("A player of {} failed: {}", _room, why);
}

void SyntheticPlayer::OnConnectedToMaster() {
    _rooms.JoinOrCreateRoom(_room, {.settings = {.isVisible = false, .maxPlayers = kPlayersPerMatch},
                                    .properties = {{protocol::kStartKey, true}}});
}

void SyntheticPlayer::StartRunner(double now) {
    std::unique_ptr<lockstep::PeerLink> link = _rooms.OpenMatchLink();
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

lockstep::InputBytes SyntheticPlayer::PollInput(int) {
    const auto onceIn = [this](unsigned ticks) { return _random() % ticks == 0; };
    if (onceIn(20)) _turn = std::uniform_real_distribution(-0.2, 0.2)(_random);
    _heading += _turn;
    const lockstep::Controls controls{static_cast<int32_t>(kFullTilt * std::cos(_heading)),
                                      static_cast<int32_t>(kFullTilt * std::sin(_heading)), onceIn(60)};
    return controls.ToBytes();
}

}  // namespace korvalen::load

#include "load/searching_player.h"

#include <algorithm>
#include <array>

#include "base/clock.h"
#include "base/log.h"
#include "load/new_account.h"
#include "protocol/rooms/flags.h"
#include "protocol/secrets.h"

namespace korvalen::load {
namespace {

constexpr int kTeamSize = 3;
constexpr int kPlayers = 2 * kTeamSize;
// The game's for a 3v3, after which the master starts with bots.
constexpr double kSoftTimeoutSeconds = 12;
// As the game's room properties name its game type, a quick match, and the gameplay settings.
constexpr const char* kGameTypeKey = "T";
constexpr int32_t kQuickMatch = 0;
constexpr const char* kGameplayKey = "G";
constexpr const char* kGameplay = "load-3v3";
constexpr std::array kFullServerPauses{1.0, 2.0, 4.0};
constexpr double kFrameSeconds = 1.0 / 60;

Properties Terms() {
    return {{kGameTypeKey, kQuickMatch}, {kGameplayKey, std::string(kGameplay)}, {protocol::kStartKey, false}};
}

}  // namespace

SearchingPlayer::SearchingPlayer(Network& network, const ServerEndpoint& server, const Clock& clock)
    : _clock(clock), _backend(network), _server(server), _rooms(network, _server, clock) {
    _rooms.AddListener(*this);
    _backend.closed.Subscribe(_lifetime, [this](const protocol::Disconnection& why) { Fail(why.detail); });
    const auto fail = [this](const protocol::Failure& failure) { Fail(failure.message); };
    const auto goOnline = [this, fail](const protocol::LoggedIn& login) {
        _backend.Ask(protocol::JoinServiceRoom{}, [](protocol::Done) {}, fail);
        _rooms.SetAuthentication({login.user, login.ticket});
        _rooms.Connect("load", Region::None);
    };
    _backend.Connect(server);
    _backend.Ask(NewAccount(), _lifetime.Guard(goOnline), _lifetime.Guard(fail));
}

void SearchingPlayer::Poll(double now) {
    if (now < _nextFrame) return;
    _nextFrame = std::max(_nextFrame + kFrameSeconds, now);
    _rooms.Poll();
    if (_hasFailed || _started) return;
    if (_searchAt && now >= *_searchAt && _isReady) {
        _searchAt.reset();
        _searchedAt = now;
        Search();
    }
    if (_createAgainAt && now >= *_createAgainAt) {
        _createAgainAt.reset();
        CreateRoom();
    }
    const Room* room = _rooms.CurrentRoom();
    // The master's own start counts once the server has confirmed it, and so has told of everyone who came before.
    if (!room || _rooms.HasUnconfirmedWrites()) return;
    if (protocol::IsFlagSet(room->properties, protocol::kStartKey)) {
        _started = Start{room->name, room->PlayerCount()};
        return;
    }
    if (_rooms.IsMasterClient() && (room->IsFull() || now > *_searchedAt + kSoftTimeoutSeconds)) {
        _rooms.SetRoomProperties({{protocol::kStartKey, true}});
    }
}

void SearchingPlayer::Fail(std::string_view why) {
    if (!std::exchange(_hasFailed, true)) log::Error("A searching player failed: {}", why);
}

void SearchingPlayer::Search() {
    _rooms.JoinRandomRoom({.expectedProperties = Terms(), .expectedMaxPlayers = kPlayers});
}

void SearchingPlayer::CreateRoom() {
    RoomOptions options{.settings = {.isVisible = true,
                                     .maxPlayers = kPlayers,
                                     .lobbyProperties = {kGameplayKey, kGameTypeKey, protocol::kStartKey}},
                        .properties = Terms()};
    _rooms.CreateRoom(protocol::SecureRandomHex(16), options);
}

// A full server is asked again after 1, 2 and 4 s, and then every 4 s until the search times out, as the game does.
void SearchingPlayer::OnNetworkCreateRoomFailed(const RoomFailure& failure) {
    if (failure.code != RoomError::ServerFull) return Fail(failure.message);
    const double pause = kFullServerPauses[std::min(_fullAnswers++, kFullServerPauses.size() - 1)];
    const double now = _clock.Seconds();
    if (now + pause > _searchedAt.value_or(now) + kSoftTimeoutSeconds) return Fail("the server stayed full");
    _createAgainAt = now + pause;
}

void SearchingPlayer::OnLeftRoom() {
    if (!_started) Fail("left the room");
}

}  // namespace korvalen::load

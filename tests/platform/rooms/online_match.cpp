/*
 * Seats six guests in one room, opens a match link for each, and gives each a runner that steers
 * itself. All of them are driven from the calling thread by one loop that polls each guest and
 * ticks its runner, and everything that waits goes through that loop, so nobody falls silent while
 * one player is waited for. A runner can start only once its guest is in the room, and it is
 * dropped when the guest leaves.
 */
#include "platform/rooms/online_match.h"

#include <algorithm>

#include "lockstep/relay/controls.h"
#include "protocol/rooms/flags.h"
#include "server/waiting.h"
#include "sim/scripted_match.h"

namespace korvalen {
namespace {

constexpr double kSkipSeconds = 0.25;

// Swings the stick about, differently for each seat.
sim::Input Steering(int seat, int32_t count) {
    // Walks a sawtooth from -65,536 up to just below 65,536. Seat 0 at count 100 with period 431
    // gives 13,107,200 / 431 = 30,411, less 65,536 = -35,125. The two periods are different
    // primes, so the axes drift apart instead of repeating together.
    const auto axis = [&](int32_t period) { return (count * (seat + 1) % period) * 131'072 / period - 65'536; };
    return sim::Input::FromBytes(lockstep::Controls{axis(431), axis(617)}.ToBytes());
}

}  // namespace

OnlineMatch::OnlineMatch() {
    for (Player& player : players) {
        ServerEndpoint endpoint = server.Endpoint();
        if (&player == &players.back()) endpoint.address = proxy.Address();
        player.guest =
            std::make_unique<RoomGuest>(network, endpoint, server.Time(), RegisterForRooms(network, server.Endpoint()));
        player.guest->Connect();
        // The first guest creates the room and the others join it. The ten minutes for which a
        // lost player's place is held are what Rejoin relies on.
        player.guest->rooms.JoinOrCreateRoom(
            "match",
            {.settings = {.maxPlayers = 6}, .playerTtlMs = 600'000, .properties = {{protocol::kStartKey, true}}});
        player.guest->HearUntil("Joined");
    }
    for (Player& player : players) player.StartRunner(server.Time(), _lifetime, desyncs);
    PlayUntil(
        [&] { return std::ranges::all_of(players, [](const Player& each) { return each.runner->HasStarted(); }); });
}

void OnlinePlayer::StartRunner(const Clock& clock, Lifetime& lifetime, int& desyncs, int finishAfter) {
    // The runner gets the link as a plain pointer, so an earlier runner must be gone before its
    // link is replaced here.
    link = guest->rooms.OpenMatchLink();
    const auto pollInput = [count = 0, finishAfter](int seat) mutable {
        sim::Input input = Steering(seat, ++count);
        input.FinishGame = finishAfter > 0 && count >= finishAfter;
        return input;
    };
    runner = std::make_unique<sim::Runner>(
        sim::ScriptedMatch::Assets(), clock,
        sim::StartParameters{.gameMode = sim::GameMode::Multiplayer,
                             .runtimeConfig = sim::ScriptedMatch::Config("GameplayTeams3vs3"),
                             .pollInput = pollInput,
                             .link = link.get()});

    runner->GameStarted.Subscribe(lifetime, [&started = *runner] {
        const int seat = started.LocalPlayers().front();
        sim::RuntimePlayer person = started.Config().AIConfigs[seat];
        person.IsAI = false;
        started.SendPlayerData(sim::PlayerRef(seat), person);
    });
    // A rejoined player's map thus holds only what its new runner has verified.
    checksums.clear();
    runner->FrameVerified.Subscribe(lifetime, [this](const sim::Frame& frame) {
        if (frame.Number() % lockstep::kTickRate == 0) checksums[frame.Number()] = frame.CalculateChecksum();
    });
    runner->Desynced.Subscribe(lifetime, [&desyncs](const lockstep::DesyncReport&) { ++desyncs; });
}

void OnlineMatch::PlayUntil(const std::function<bool()>& condition) {
    PollUntil(network, [&] {
        for (Player& player : players) {
            player.guest->rooms.Poll();
            // Comes between the poll and the tick, so that a runner is not ticked once its guest
            // is out of the room. Conditions must therefore expect a null runner.
            if (!player.guest->rooms.InRoom()) player.runner.reset();
            if (player.runner) player.runner->Tick();
        }
        return condition();
    });
}

void OnlineMatch::HurryUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        // The first player must have a runner here. At server time 10 the goal is 10.25, and the
        // next skip waits until all remaining runners have verified that far.
        const double goal = players.front().runner->ServerTime() + kSkipSeconds;
        server.Time().Skip(kSkipSeconds);
        const auto hasKeptUp = [&](const Player& each) { return !each.runner || each.runner->VerifiedTime() >= goal; };
        PlayUntil([&] { return std::ranges::all_of(players, hasKeptUp); });
    }
}

void OnlineMatch::Rejoin() {
    RoomNetwork& rooms = players.back().guest->rooms;
    rooms.Connect("1", Region::None);
    // Asked again on each poll until the request is accepted, while the others play on.
    PlayUntil([&] { return rooms.RejoinRoom("match"); });
    PlayUntil([&] { return rooms.InRoom(); });
    players.back().StartRunner(server.Time(), _lifetime, desyncs);
}

bool OnlineMatch::HasLastCaughtUp() const {
    const sim::Runner& runner = *players.back().runner;
    // Without the first check, a fresh runner with both times at zero would count as caught up.
    return runner.ServerTime() > 0 && runner.VerifiedTime() >= runner.ServerTime();
}

}  // namespace korvalen

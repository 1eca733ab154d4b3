#include <gtest/gtest.h>

#include "lockstep/relay/messages.h"
#include "protocol/rooms/flags.h"
#include "server/rooms/match_lanes.h"
#include "server/rooms/room_bench.h"
#include "support/log_capture.h"

namespace korvalen::server {
namespace {

using namespace protocol;
using namespace protocol::rooms;

// Players in running matches. A player who leaves gives up the place, and a room closes with its last player.
struct Matches {
    // Each in the room of the same index, whose match has as many seats as it has players; the clock starts at clockAt.
    explicit Matches(const std::vector<std::string>& rooms, double clockAt = 0) {
        bench.clock.Advance(clockAt);
        for (size_t index = 0; index < rooms.size(); ++index) {
            BenchPeer& player = bench.Connect("player" + std::to_string(index));
            player.Enter({EntryMode::JoinOrCreate, rooms[index], {.properties = {{kStartKey, true}}}});
            player.JoinMatch(static_cast<int>(std::ranges::count(rooms, rooms[index])));
            players.push_back(&player);
        }
        bench.Pass(0);
        // Each shows where its datagrams go.
        for (BenchPeer* player : players) {
            bench.hub.ReceiveDatagram(player->RemoteAddress(),
                                      player->Seal(lockstep::Encode(lockstep::InputReport{.newestTick = 1})));
        }
        // Each match's ticks begin within a tick of its players' joining.
        bench.Pass(1.0 / lockstep::kTickRate);
    }

    // How many datagrams the player was sent over the ticks of a tenth of a second.
    std::map<const BenchPeer*, int> NextTicks() {
        bench.sentDatagrams.clear();
        for (int pass = 0; pass < 5; ++pass) bench.Pass(0.02);
        std::map<const BenchPeer*, int> counts;
        for (const BenchPeer* player : players) counts[player] = 0;
        for (const auto& [address, datagram] : bench.sentDatagrams) {
            for (const BenchPeer* player : players) counts[player] += address == player->RemoteAddress() ? 1 : 0;
        }
        return counts;
    }

    RoomBench bench;
    std::vector<BenchPeer*> players;
};

bool IsRefused(const BenchPeer& player) {
    const auto* message = player.Last<LinkMessage>();
    if (!message) return false;
    const std::optional<lockstep::RelayMessage> decoded = lockstep::DecodeRelayMessage(message->bytes);
    return decoded && std::holds_alternative<lockstep::Refusal>(*decoded);
}

// The first player's match is the first to send, and a datagram to that player drops another, or the same.
TEST(MatchHost, AMatchThatEndsWhileAnotherSendsIsPassedOverAndTheOthersGoOn) {
    const struct {
        const char* name;
        std::vector<std::string> rooms;
        size_t dropped;
    } cases[] = {
        {"the next match ends", {"a", "b"}, 1},
        {"the sending match ends", {"a", "b"}, 0},
        {"the player who is sent to goes", {"a", "a", "b"}, 0},
        {"another player of the sending match goes", {"a", "a", "b"}, 1},
    };
    for (const auto& [name, rooms, droppedIndex] : cases) {
        SCOPED_TRACE(name);
        Matches matches(rooms);
        BenchPeer& first = *matches.players[0];
        BenchPeer& dropped = *matches.players[droppedIndex];
        matches.bench.onDatagram = [&](const Address& to) {
            if (to == first.RemoteAddress() && !dropped.isClosed) dropped.Drop();
        };

        const std::map<const BenchPeer*, int> sent = matches.NextTicks();
        ASSERT_TRUE(dropped.isClosed);
        EXPECT_LE(sent.at(&dropped), 1);
        for (const BenchPeer* player : matches.players) {
            if (player == &dropped) continue;
            EXPECT_GE(sent.at(player), 5) << player->Id();
        }
    }
}

TEST(MatchHost, AFaultEndsOnlyItsOwnMatch) {
    const LogCapture log;
    Matches matches({"broken", "broken", "sound"});
    BenchPeer& failing = *matches.players[0];
    BenchPeer& partner = *matches.players[1];
    matches.bench.onDatagram = [&](const Address& to) {
        if (to == failing.RemoteAddress()) throw std::runtime_error("the relay has broken a rule");
    };

    const std::map<const BenchPeer*, int> sent = matches.NextTicks();
    EXPECT_TRUE(log.Contains("Ended a match after an error: the relay has broken a rule"));
    EXPECT_GE(sent.at(matches.players[2]), 5);
    EXPECT_EQ(sent.at(&failing), 1) << "nothing after the fault";
    EXPECT_EQ(sent.at(&partner), 0);
    EXPECT_TRUE(IsRefused(failing));
    EXPECT_TRUE(IsRefused(partner));
    EXPECT_FALSE(failing.isClosed || partner.isClosed) << "the room goes on";

    BenchPeer& latecomer = matches.bench.Connect("latecomer");
    latecomer.Enter({EntryMode::Join, "broken"});
    latecomer.JoinMatch(3);
    EXPECT_TRUE(IsRefused(latecomer)) << "the match has ended for good";
}

// Matches that all start at once would otherwise send each tick together, the last of them late by what the others
// took.
TEST(MatchHost, MatchesThatStartTogetherTickInDifferentPartsOfATick) {
    constexpr int kMatches = 8;
    std::vector<std::string> rooms(kMatches);
    for (int index = 0; index < kMatches; ++index) rooms[index] = "room" + std::to_string(index);
    // A clock that has run for days, whose seconds have fewer bits to spare.
    Matches matches(rooms, 1e6 + 1.0 / 7);
    // When each player is next sent a tick.
    constexpr double kStep = 0.0002;
    std::map<const BenchPeer*, double> firstTicks;
    for (double passed = kStep; std::ssize(firstTicks) < kMatches && passed < 0.1; passed += kStep) {
        matches.bench.sentDatagrams.clear();
        matches.bench.Pass(kStep);
        for (const BenchPeer* player : matches.players) {
            const bool isSent = std::ranges::any_of(
                matches.bench.sentDatagrams, [&](const auto& sent) { return sent.first == player->RemoteAddress(); });
            if (isSent) firstTicks.try_emplace(player, passed);
        }
    }
    ASSERT_EQ(std::ssize(firstTicks), kMatches);
    std::vector<double> times;
    times.reserve(firstTicks.size());
    for (const auto& [player, time] : firstTicks) times.push_back(time);
    std::ranges::sort(times);
    for (size_t index = 1; index < times.size(); ++index) {
        EXPECT_GT(times[index] - times[index - 1], 0.0015) << "an eighth of a tick apart";
    }
}

// The clock stands still between passes, so a pass that comes late makes the tick that was due late by as much.
TEST(MatchHost, AServerWhoseTicksGoOutLateRefusesNewRoomsUntilTheyAreOnTimeAgainAndSaysSoOnceEachWay) {
    const LogCapture log;
    Matches matches({"running"});
    const auto passFor = [&](double seconds, double step) {
        for (double passed = 0; passed < seconds; passed += step) matches.bench.Pass(step);
    };
    constexpr double kOnTime = 0.001;

    passFor(3, kOnTime);
    EXPECT_FALSE(matches.bench.hub.IsFull());
    passFor(3, 0.1);
    ASSERT_TRUE(matches.bench.hub.IsFull());
    const Enter create{EntryMode::JoinOrCreate, "new", {.properties = {{kStartKey, true}}}};
    EXPECT_EQ(matches.bench.Connect("newcomer").Enter(create), RoomError::ServerFull);
    EXPECT_EQ(matches.bench.Connect("friend").Enter({EntryMode::Join, "running"}), std::nullopt)
        << "a room that is there may still be joined";

    passFor(2, kOnTime);
    EXPECT_TRUE(matches.bench.hub.IsFull()) << "a calm second or two may be chance";
    passFor(3, kOnTime);
    EXPECT_FALSE(matches.bench.hub.IsFull());
    EXPECT_EQ(matches.bench.Connect("later").Enter(create), std::nullopt);

    const std::string text = log.Text();
    const auto count = [&](std::string_view line) {
        size_t found = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("The server is full"), 1u) << text;
    EXPECT_EQ(count("The server has room again"), 1u) << text;
}

// Busy shares of a core, and the matches that tick and that were placed on each lane.
TEST(MatchLanes, CountsTheMatchesToComeAtWhatTheTickingOnesCost) {
    const struct {
        const char* name;
        std::vector<LaneFigures> lanes;
        int expected;
        bool isFull;
    } cases[] = {
        {"all tick", {{0.35f, 50, 50}}, 0, false},
        {"as many again are placed", {{0.35f, 50, 110}}, 0, true},
        {"as many again are expected", {{0.35f, 50, 50}}, 60, true},
        {"a few more are expected", {{0.35f, 50, 50}}, 10, false},
        {"too few tick to tell what one costs", {{0.3f, 5, 60}}, 100, false},
        {"two lanes with room for more", {{0.6f, 60, 60}, {0.2f, 20, 20}}, 50, false},
        {"two lanes full between them", {{0.6f, 60, 60}, {0.2f, 20, 20}}, 70, true},
        {"the hub's own work is no match's cost", {{0.6f, 0, 0, true}, {0.3f, 30, 30}, {0.3f, 30, 30}}, 60, false},
        {"yet it takes up the hub's thread", {{0.6f, 0, 0, true}, {0.3f, 30, 30}, {0.3f, 30, 30}}, 100, true},
    };
    for (const auto& [name, lanes, expected, isFull] : cases) {
        EXPECT_EQ(WouldBeFull(lanes, expected), isFull) << name;
    }
}

// Busy shares, ticking and placed matches; which lane takes the next match.
TEST(MatchLanes, PlacesAMatchWhereTheLaneWillBeLeastBusyOnceItsPlacedMatchesTick) {
    const struct {
        const char* name;
        std::vector<LaneFigures> lanes;
        size_t lightest;
    } cases[] = {
        {"nothing measured yet: the fewest", {{0, 0, 3}, {0, 0, 2}, {0, 0, 3}}, 1},
        {"the least busy", {{0.5f, 50, 50}, {0.3f, 30, 30}}, 1},
        {"within a tenth of a core: the fewest", {{0.31f, 31, 31}, {0.35f, 30, 30}}, 1},
        {"a crowd placed on the least busy since its second", {{0.2f, 20, 60}, {0.3f, 30, 30}}, 1},
        {"past what a thread carries: still the least busy", {{0.8f, 80, 80}, {0.7f, 70, 70}}, 1},
        {"the hub's own, kept busy by its other work", {{0.5f, 0, 0, true}, {0.3f, 30, 30}}, 1},
        {"the hub's own while it is the least busy", {{0.1f, 0, 0, true}, {0.3f, 30, 30}}, 0},
    };
    for (const auto& [name, lanes, lightest] : cases) EXPECT_EQ(LightestLane(lanes), lightest) << name;
}

}  // namespace
}  // namespace korvalen::server

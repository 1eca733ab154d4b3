/*
 * Runs whole matches of toy players and a relay over simulated links, all on one simulated clock.
 * ToyMatch moves the network, lets the test change controls and then ticks each runner, once a
 * frame. The tests compare what the players verified, predicted and heard, mostly by the running
 * digest of the toy game. Nothing waits for real time, so minutes of play are cheap.
 */
#include <deque>
#include <random>

#include <gmock/gmock.h>

#include "lockstep/relay/simulated_network.h"
#include "support/log_capture.h"
#include "toy_game.h"

namespace korvalen::lockstep {
namespace {

constexpr LinkConditions kGoodLink{0.02};
constexpr LinkConditions kBadLink{0.125, 0.03, 0.1};

// Toy players on a simulated network, each drawing sixty frames a second.
class ToyMatch {
public:
    ToyMatch(int playerCount, LinkConditions conditions, RelaySettings settings = {})
        : network(playerCount, conditions, 1, settings) {
        // User ids are the indexes as text, which is how a test can later rejoin as the same user.
        for (int index = 0; index < playerCount; ++index) Join(std::to_string(index));
    }

    ToyPlayer& Join(const std::string& userId) {
        links.push_back(&network.Connect(userId));
        const RunnerSettings settings{
            .mode = GameMode::Multiplayer, .seatCount = kMaxSeats, .link = links.back(), .heldButtons = kBoostButton};
        return players.emplace_back(settings, network.Time());
    }

    // The order within a frame matters: messages arrive first, then the test sets controls, then
    // the runners poll them. A press made in eachFrame can thus be polled in the same frame.
    template <class EachFrame>
    void Play(double seconds, EachFrame eachFrame) {
        for (int frame = 0; frame < seconds * kTickRate; ++frame) {
            network.Advance(1.0 / kTickRate);
            eachFrame();
            for (ToyPlayer& player : players) player.runner.Tick();
        }
    }
    void Play(double seconds) {
        Play(seconds, [] {});
    }

    // Every stick jumps to anywhere each frame, which is the worst case for the encoding. Counts the shots by seat.
    void PlayRestlessly(double seconds) {
        Play(seconds, [this] {
            for (ToyPlayer& player : players) {
                player.controls.x = static_cast<int32_t>(_random() % 131072) - 65536;
                player.controls.y = static_cast<int32_t>(_random() % 131072) - 65536;
                // Buttons that are still set haven't been polled yet, and setting them again would
                // count two shots for one press. Before the start a player has no seat to count
                // for.
                if (!player.runner.HasStarted() || player.controls.buttons != 0 || _random() % 20 != 0) continue;
                player.controls.buttons = kFireButton;
                ++shots[SeatOf(player)];
            }
        });
    }

    void BlackOut(size_t player, double seconds) {
        // Takes an absolute time, hence the current time is added. Both directions go dark
        // together.
        links[player]->Up().BlackOutUntil(network.Time().Seconds() + seconds);
        links[player]->Down().BlackOutUntil(network.Time().Seconds() + seconds);
    }

    // Valid only once the runner has started, since there is no local seat before that.
    static int SeatOf(const ToyPlayer& player) { return player.runner.LocalSeats()[0]; }
    InputFlags FlagsOf(int seat) const { return players[0].Verified().inputs[seat].flags; }

    void ExpectAgreement() const {
        for (const ToyPlayer& player : players) {
            // Players may have verified different numbers of ticks, so the last tick that both
            // have is compared. The digest carries all earlier input along, so this one comparison
            // covers the history. Each player must have verified a tick: with none, ticks - 1
            // wraps around and at() throws.
            const size_t ticks = std::min(player.checksums.size(), players[0].checksums.size());
            EXPECT_EQ(player.checksums.at(ticks - 1), players[0].checksums[ticks - 1]);
            EXPECT_TRUE(player.desyncs.empty());
        }
    }

    // Declared before the players, whose runners use its links and its clock, so that it is
    // destroyed after them.
    SimulatedNetwork network;
    std::vector<SimulatedLink*> links;
    // A deque, since tests keep references to players while others join, and each runner holds its
    // player as listener.
    std::deque<ToyPlayer> players;
    std::array<int32_t, kMaxSeats> shots{};

private:
    std::mt19937 _random;
};

int CountEvents(const ToyPlayer& player, bool isSynced, int seat) {
    // The toy game numbers its synced event 1 and its unsynced one 0, with the seat as the hash.
    const EventKey key{isSynced ? 1 : 0, isSynced, static_cast<uint64_t>(seat)};
    return static_cast<int>(std::ranges::count(player.events, key, &ToyPlayer::HeardEvent::key));
}

TEST(Multiplayer, SixPeersOnABadLinkAgreeLoseNoPressAndStayWithinTheirBandwidth) {
    constexpr int kSeconds = 60;
    ToyMatch match(6, kBadLink);
    match.PlayRestlessly(kSeconds);
    for (SimulatedLink* link : match.links) {
        EXPECT_LE(link->Down().WireBytes() / kSeconds, 12'000U);
        EXPECT_LE(link->Up().WireBytes() / kSeconds, 7'000U);
    }

    // Three seconds without new presses let the last ones arrive before the totals are compared.
    match.Play(3);
    match.ExpectAgreement();
    for (const ToyPlayer& player : match.players) {
        EXPECT_EQ(player.Verified().shots, match.shots);
        for (int seat = 0; seat < kMaxSeats; ++seat) EXPECT_EQ(CountEvents(player, true, seat), match.shots[seat]);
    }
}

TEST(Multiplayer, TheLeadFollowsTheLinkSoThatInputArrivesJustInTime) {
    ToyMatch match(1, kGoodLink);
    const Runner& runner = match.players[0].runner;
    // One match goes through all three links, so the lead has to shrink again as well as grow.
    for (const LinkConditions& conditions : {kGoodLink, kBadLink, LinkConditions{}}) {
        match.links[0]->SetConditions(conditions);
        // Time to adapt to the new link, which isn't measured.
        match.Play(4);

        int lateTicks = 0;
        double shown = runner.Predicted().Number() + runner.InterpolationFraction();
        match.Play(10, [&] {
            lateTicks += match.FlagsOf(0) != InputFlags::None;
            const double next = runner.Predicted().Number() + runner.InterpolationFraction();
            // The time on show may move by one tick a frame and 6% more, so the lead is gained
            // gradually and never by a visible jump.
            EXPECT_LE(next - std::exchange(shown, next), 1.06);
            EXPECT_EQ(runner.Previous().Number(), runner.Predicted().Number() - 1);
        });
        // Ten seconds are 600 frames, so a lossy link may have 12 late, or 2%, and the others
        // none.
        EXPECT_LE(lateTicks, conditions.loss > 0 ? 12 : 0);
        const double delayTicks = (conditions.latencySeconds + conditions.jitterSeconds) * kTickRate;
        // For the bad link the delay is (0.125 + 0.03) * 60 = 9.3 ticks, so the prediction may run
        // at most 13.3 ticks ahead.
        EXPECT_LE(runner.Predicted().Number() - match.network.ConfirmedTicks(), delayTicks + 4);
    }
}

TEST(Multiplayer, OwnInputShowsAtOnceAndAnothersCorrectsThePrediction) {
    ToyMatch match(2, {0.1});
    match.Play(3);
    ToyPlayer& shooter = match.players[0];
    ToyPlayer& watcher = match.players[1];
    // Corrections from the start of the match don't count.
    shooter.corrections = watcher.corrections = 0;

    shooter.controls.buttons = kFireButton;
    match.Play(2.0 / kTickRate);
    // Two frames are far less than the delay of the link. The shooter already sees its shot and
    // hears the unsynced event, while the synced one waits until the tick is verified.
    EXPECT_EQ(shooter.Predicted().shots[0], 1);
    EXPECT_EQ(CountEvents(shooter, false, 0), 1);
    EXPECT_EQ(CountEvents(shooter, true, 0), 0);
    match.Play(1);
    EXPECT_EQ(shooter.corrections, 0);
    // The watcher had predicted no shot, so the real input corrects it once. The shooter had
    // predicted its own input rightly.
    EXPECT_EQ(watcher.corrections, 1);
    EXPECT_EQ(watcher.Predicted().shots[0], 1);

    // The watcher's stick now makes the shooter simulate the tick of its next shot again and again.
    shooter.controls.buttons = kFireButton;
    match.Play(1, [&] { ++watcher.controls.x; });
    for (const ToyPlayer& player : match.players) {
        // Two shots have been fired by now. Each raises a pair of equal unsynced events that is
        // heard as one, and simulating a tick again must not add to either count.
        EXPECT_EQ(CountEvents(player, false, 0), 2);
        EXPECT_EQ(CountEvents(player, true, 0), 2);
    }
}

TEST(Multiplayer, ADeadLinkRepeatsTheStickThenFreesTheSeatAndLosesNothingOnceItIsBack) {
    for (const double outage : {2.5, 20.0}) {
        ToyMatch match(2, kGoodLink);
        ToyPlayer& cutOff = match.players[1];
        cutOff.controls = {5, 6, kBoostButton};
        match.Play(1);
        cutOff.runner.SendPlayerData(1, {1});
        match.Play(1);

        match.BlackOut(1, outage);
        // Pressed while the link is dark; the last check of the shots expects it to arrive after
        // all.
        cutOff.controls.buttons |= kFireButton;
        match.Play(1);
        // The relay repeats the stick and the held button, but not the new press, which it hasn't
        // received.
        EXPECT_EQ(match.players[0].Verified().inputs[1],
                  (SeatInput{Controls{5, 6, kBoostButton}.ToBytes(), InputFlags::Repeated}));
        match.Play(1);
        // After two seconds the seat reads as an empty one.
        EXPECT_EQ(match.players[0].Verified().inputs[1], SeatInput{});
        // Without confirmed ticks the runner stops predicting at its limit rather than running on.
        EXPECT_EQ(cutOff.runner.Predicted().Number(), cutOff.runner.Verified().Number() + kMaxPredictedTicks);

        // Two seconds of the outage are over, so this ends one second after the link is back.
        match.Play(outage - 1);
        EXPECT_EQ(match.FlagsOf(1), InputFlags::None);
        EXPECT_EQ(cutOff.Verified().shots[1], 1);
        match.ExpectAgreement();
    }
}

TEST(Multiplayer, ARejoinerGetsItsSeatBackAndCatchesUpWithinASecond) {
    for (const int playerCount : {1, 3}) {
        ToyMatch match(playerCount, {0.125, 0.03});
        match.Play(1);
        ToyPlayer& leaver = match.players.back();
        // Read before the shutdown, to compare with the seat that the rejoiner gets.
        const int seat = ToyMatch::SeatOf(leaver);
        leaver.runner.SendPlayerData(seat, Bytes(100));
        match.PlayRestlessly(100);
        leaver.runner.Shutdown();
        // In the match of one nobody is left now, and its time must still go on.
        match.Play(20);

        const ToyPlayer& rejoiner = match.Join(std::to_string(playerCount - 1));
        match.Play(1);
        EXPECT_EQ(ToyMatch::SeatOf(rejoiner), seat);
        // The match has run for about 1 + 100 + 20 + 1 = 122 seconds.
        EXPECT_GT(rejoiner.runner.ServerTime(), 120);
        EXPECT_EQ(rejoiner.runner.Verified().Number(), std::lround(rejoiner.runner.ServerTime() * kTickRate));
        // The 100 bytes sent before leaving plus four for the actor number, which the rejoiner
        // learns from the history.
        EXPECT_EQ(rejoiner.Verified().dataSizes[seat], 104);
        match.Play(2);
        EXPECT_EQ(rejoiner.Verified().inputs[seat].flags, InputFlags::None);
        match.ExpectAgreement();
    }
}

TEST(Multiplayer, ALongHistoryIsStreamedInFullAndOneThatIsOverTheLimitIsRefused) {
    const LogCapture log;
    ToyMatch match(1, kGoodLink, {.maxHistoryBytes = 40'000});
    match.Play(400);
    const ToyPlayer& early = match.Join("early");
    match.Play(2);
    EXPECT_GT(early.runner.Verified().Number(), 400 * kTickRate);

    // Restless sticks take far more room than idle ones, so half a minute goes over the limit that
    // 400 idle seconds kept within.
    match.PlayRestlessly(30);
    match.ExpectAgreement();
    const ToyPlayer& late = match.Join("late");
    match.Play(1);
    EXPECT_TRUE(late.isRefused);
    EXPECT_FALSE(late.runner.HasStarted());
    EXPECT_FALSE(early.isRefused);
}

TEST(Multiplayer, AnAlteredFrameIsReportedToEveryoneOnceWithTheirOwnDump) {
    const LogCapture log;
    ToyMatch match(3, kGoodLink);
    match.Play(2.2);
    // Every later digest builds on this one, so the third player differs from here on. Even so,
    // each player must hear of it only once.
    ++const_cast<ToyFrame::State&>(match.players[2].Verified()).digest;
    match.Play(5);

    for (const ToyPlayer& player : match.players) {
        ASSERT_EQ(player.desyncs.size(), 1U);
        EXPECT_EQ(player.desyncs[0].frameDump, "toy frame 150");
    }
    EXPECT_TRUE(log.Contains("Checksums differ at tick 150"));
}

}  // namespace
}  // namespace korvalen::lockstep

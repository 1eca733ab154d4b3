/*
 * Plays matches on several devices at once and checks that their simulations agree: on the goals
 * and the end, on the presses confirmed, and with a replay from a snapshot. A Match drives its
 * devices, to the end with Play() or for some seconds with StepFor(), while the tests listen and
 * look through the runner of each device.
 */
#include <gmock/gmock.h>

#include "base/asset_store.h"
#include "match/match.h"
#include "sim/frame/frame.h"
#include "support/log_capture.h"

// The runner with the real game. Its own tests play a toy one.
namespace korvalen::match {
namespace {

class WholeMatch : public testing::Test {
protected:
    static void StepFor(Match& match, int seconds) {
        for (int step = 0; step < seconds * lockstep::kTickRate; ++step) match.Step();
    }

    const LogCapture log;
    const MatchMaker maker{AssetStore::Shipped()};
    const Lifetime lifetime;
};

TEST_F(WholeMatch, SixPeersOnABadLinkEndAlikeAndHearEachSyncedEventOnce) {
    Match match(maker, {.teams = {kScripted, kScripted}}, lockstep::LinkConditions{0.125, 0.03, 0.1});
    // Each subscription keeps a reference to its own element. A deque leaves those valid as
    // emplace_back adds more, where a growing vector would move them.
    std::deque<std::vector<int32_t>> goalTicks;
    for (Device& device : match.Devices()) {
        sim::Runner& runner = device.Runner();
        runner.Subscribe<sim::EventScored>(lifetime, [&runner, &ticks = goalTicks.emplace_back()](const auto&) {
            EXPECT_EQ(runner.CurrentFrame().GetGameplay()->State(), sim::EGameplayState::Score);
            ticks.push_back(runner.CurrentFrame().Number());
        });
    }
    match.Play();

    EXPECT_TRUE(match.Result().isFinished);
    EXPECT_EQ(match.Desyncs(), 0);
    EXPECT_GE(match.MaxRollback(), 15);
    EXPECT_THAT(goalTicks[0], testing::SizeIs(match.Result().goals[0] + match.Result().goals[1]));
    EXPECT_THAT(goalTicks, testing::Each(goalTicks[0]));
}

TEST_F(WholeMatch, NoPressIsLostOnABadLink) {
    constexpr int kPresses = 150;
    constexpr int kPollsBetweenPresses = 23;
    Match match(maker, {.teams = {kScripted, kScripted}}, lockstep::LinkConditions{0.125, 0.03, 0.1});
    StepFor(match, 5);

    // A rematch is the one request that the rules neither clear nor act on during play.
    for (Device& device : match.Devices()) {
        device.Polled.Subscribe(lifetime, [polls = 0](sim::Input& input) mutable {
            // Presses fall on polls 0, 23, 46 and so on up to 3427, which makes 150. From poll
            // 3450 on there are none, so the rest of the run only lets the last ones be confirmed.
            input.Rematch = polls % kPollsBetweenPresses == 0 && polls < kPresses * kPollsBetweenPresses;
            ++polls;
        });
    }
    std::array<int, 6> confirmed{};
    // Counts in verified frames, not in predicted ones, and on the first device, which has to hear
    // of the other seats' presses over the link.
    match.Devices()[0].Runner().FrameVerified.Subscribe(lifetime, [&](const sim::Frame& frame) {
        for (int seat = 0; seat < frame.PlayerCount(); ++seat) confirmed[seat] += frame.GetPlayerInput(seat).Rematch;
    });
    StepFor(match, 70);
    EXPECT_THAT(confirmed, testing::Each(kPresses));
}

TEST_F(WholeMatch, AFrameThatIsAlteredOnOnePeerIsReportedToAll) {
    Match match(maker, {.teamSize = 1, .teams = {kScripted, kScripted}}, lockstep::LinkConditions{0.02});
    StepFor(match, 10);
    // Drawing a number moves the random generator on in the frame of this one device, so its state
    // parts from the other's.
    const_cast<sim::Frame&>(match.Devices()[1].Runner().VerifiedFrame()).RNG().Next();
    StepFor(match, 2);

    for (const Device& device : match.Devices()) EXPECT_EQ(device.Desyncs(), 1);
    EXPECT_TRUE(log.Contains("Globals"));
}

TEST_F(WholeMatch, ASnapshotFromMidMatchReachesTheSameEndInAFreshRunner) {
    Match match(maker, {.teams = {kScripted, "BotPro"}});
    sim::Runner& live = match.Devices()[0].Runner();
    live.StartRecordingSnapshots(10, 2);
    StepFor(match, 60);
    // Taken before the match plays on, so the replay has to simulate everything after the snapshot
    // by itself to reach the same checksum.
    sim::StartParameters parameters = live.ReplayParameters("replay", live.VerifiedFrame().Number() - 100);
    EXPECT_EQ(parameters.initialFrame, 3480);
    match.Play();

    const ManualClock clock;
    sim::Runner replay(maker.Assets(), clock, std::move(parameters));
    replay.Advance(3600);
    EXPECT_EQ(replay.VerifiedFrame().Number(), match.Result().ticks);
    EXPECT_EQ(replay.VerifiedFrame().CalculateChecksum(), match.Result().checksum);
    EXPECT_FALSE(log.Contains("Checksums differ"));
}

}  // namespace
}  // namespace korvalen::match

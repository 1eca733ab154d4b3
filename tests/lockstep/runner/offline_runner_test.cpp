/*
 * Tests the runner without a network, in local play and in replay. The fixture's live player
 * records its game, driven either by a manual clock through Tick or by given amounts of time
 * through Advance. Replays start from a snapshot of that game with its recorded inputs, and
 * checksums tell whether they follow it.
 */
#include <gmock/gmock.h>

#include "base/clock.h"
#include "support/log_capture.h"
#include "toy_game.h"

namespace korvalen::lockstep {
namespace {

class OfflineRunner : public testing::Test {
protected:
    void Play(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            // The stick differs in every tick, and fire is pressed in the first and then in every
            // seventh.
            live.controls = {tick, -tick, tick % 7 == 0 ? kFireButton : uint8_t{0}};
            live.runner.Advance(1.0F / kTickRate);
        }
    }

    RunnerSettings ReplayFrom(const FrameBase& snapshot) {
        // Held by the fixture so that the bytes outlive this call. The next call overwrites them,
        // so a replay should be done with by then.
        _frameData = snapshot.Serialize();
        return {.mode = GameMode::Replay,
                .seatCount = 2,
                .frameData = _frameData,
                .initialFrame = snapshot.Number(),
                .replayInputs = live.runner.Recording().Inputs()};
    }

    ManualClock clock;
    ToyPlayer live{{.seatCount = 2, .recording = {true, true}}, clock};

private:
    Bytes _frameData;
};

TEST_F(OfflineRunner, FollowsTheClockAtItsPlaybackSpeedButNotThroughAPause) {
    clock.Advance(2.5 / kTickRate);
    live.runner.Tick();
    live.runner.Tick();
    // The listener calls Tick again from its start callback, which must not start the game twice.
    EXPECT_EQ(live.starts, 1);
    // Of 2.5 ticks two are simulated and the half remains as the interpolation fraction. The
    // second Tick finds no new time.
    EXPECT_EQ(live.runner.Predicted().Number(), 2);
    EXPECT_EQ(live.runner.Previous().Number(), 1);
    EXPECT_NEAR(live.runner.InterpolationFraction(), 0.5, 1e-6);

    live.runner.SetPlaybackSpeed(0.5);
    clock.Advance(8.0 / kTickRate);
    live.runner.Tick();
    // Eight ticks at half speed add four: 2.5 + 4 = 6.5, so the sixth is the last complete one.
    EXPECT_EQ(live.runner.Verified().Number(), 6);

    clock.Advance(3600);
    live.runner.Tick();
    // An hour at half speed would be 108000 ticks; a gap like this is cut to a few.
    EXPECT_LT(live.runner.Verified().Number(), 20);

    const int32_t last = live.runner.Verified().Number();
    live.runner.Shutdown();
    live.runner.Advance(1);
    EXPECT_EQ(live.runner.Verified().Number(), last);
}

TEST_F(OfflineRunner, DeliversEventsNewestFirstAndEqualUnsyncedOnesOnce) {
    Play(1);
    using Heard = ToyPlayer::HeardEvent;
    // One shot raises two equal unsynced events and then a synced one. The synced one is newest
    // and so comes first, and the pair is heard once.
    EXPECT_THAT(live.events, testing::ElementsAre(Heard{1, {1, true, 0}}, Heard{1, {0, false, 0}}));
}

TEST_F(OfflineRunner, AttachesPlayerDataWithItsActorNumberToOneTick) {
    live.runner.SendPlayerData(1, {1, 2, 3});
    Play(3);
    // Three bytes and a four-byte actor number make 7. Sizes add up over the ticks, so a second
    // delivery would show as 14.
    EXPECT_THAT(live.Verified().dataSizes, testing::ElementsAre(0, 7, 0, 0, 0, 0));
    // Seats 0 and 1 are the local ones here, so seat 2 can't send.
    EXPECT_THROW(live.runner.SendPlayerData(2, {1}), std::invalid_argument);
    EXPECT_THROW(live.runner.SendPlayerData(0, Bytes(8193)), std::invalid_argument);
}

TEST_F(OfflineRunner, ReplaysFromTheNearestSnapshotAndWaitsAtTheEnd) {
    live.runner.Recording().StartSnapshots(3, 2);
    Play(500);
    // Sent after tick 500, so both replays can match the final checksum only if player data is
    // replayed too.
    live.runner.SendPlayerData(0, {9});
    Play(100);

    // The snapshot comes from before the tick asked for, since a replay can only run forward to
    // it.
    EXPECT_EQ(live.runner.Recording().SnapshotFor(449).Number(), 420);
    EXPECT_EQ(live.runner.Recording().SnapshotFor(100).Number(), 0);
    for (const int32_t start : {449, 100}) {
        ToyPlayer replay(ReplayFrom(live.runner.Recording().SnapshotFor(start)), clock);
        // Asks for 3600 ticks where 600 are recorded, so the replay has to stop at the last one.
        replay.runner.Advance(60);
        EXPECT_EQ(replay.runner.Verified().Number(), 600);
        EXPECT_EQ(replay.checksums.back(), live.checksums.back());
        EXPECT_TRUE(replay.desyncs.empty());
        EXPECT_TRUE(replay.runner.LocalSeats().empty());
    }
}

TEST_F(OfflineRunner, ReportsAReplayThatStraysOnce) {
    const LogCapture log;
    Play(200);
    // A new frame has digest 0, while the live game began at 1, so the two differ from the first
    // tick.
    ToyPlayer replay(ReplayFrom(ToyFrame()), clock);
    replay.runner.Advance(60);
    ASSERT_EQ(replay.desyncs.size(), 1U);
    EXPECT_EQ(replay.desyncs[0].tick, 60);
}

TEST_F(OfflineRunner, RefusesSettingsThatCannotRun) {
    const Bytes truncated{1};
    for (const RunnerSettings& settings : std::vector<RunnerSettings>{{.seatCount = 0},
                                                                      {.seatCount = 7},
                                                                      {.mode = GameMode::Multiplayer},
                                                                      {.mode = GameMode::Replay},
                                                                      {.initialFrame = 5},
                                                                      {.frameData = truncated}}) {
        EXPECT_THROW(ToyPlayer(settings, clock), std::exception);
    }
}

}  // namespace
}  // namespace korvalen::lockstep

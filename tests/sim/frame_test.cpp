/*
 * Checks the frame as a container of simulated state: entity slots and their handles, events,
 * systems, player data, snapshots and checksums. Many tests bring a match to kick-off, copy its
 * state by Clone or Serialize, change or advance one side and compare the two. Equality is judged
 * on serialized bytes, dumps or checksums, so a field left out of the snapshot shows up once both
 * sides have played on.
 */
#include <gmock/gmock.h>

#include "sim/frame/crc64.h"
#include "sim/scripted_match.h"
#include "support/error_message.h"
#include "support/log_capture.h"

namespace korvalen::sim {
namespace {

TEST(Frame, FreesASlotWhenTheTickEndsAndNeverRevivesAHandle) {
    ScriptedMatch match;
    Frame& frame = match.frame;
    // With no system enabled, nothing but the test creates or destroys cars.
    frame.Global().Systems = {};
    for (int count = 0; count < Car::kMaxCount; ++count) ASSERT_NE(frame.Create<Car>(), nullptr);

    const EntityRefCar handle = frame.Slots<Car>()[2].Ref;
    frame.Destroy(frame.GetCar(handle));
    EXPECT_EQ(frame.GetCar(handle), nullptr);
    // The destroyed car is out of reach at once, but its slot stays taken until the tick is over,
    // so a full frame still has no room.
    EXPECT_EQ(frame.Create<Car>(), nullptr);

    match.Tick();
    // The slot is used again with its version two higher. That difference keeps the old handle,
    // which has the same index 2, from reaching the new car.
    EXPECT_EQ(frame.Create<Car>()->Ref, (EntityRef{2, handle.Version + 2, EntityTypes::Car}));
    EXPECT_EQ(frame.GetCar(handle), nullptr);
}

TEST(Frame, RefusesMisusedHandlesAndSeats) {
    ScriptedMatch match;
    EXPECT_EQ(match.frame.GetEntity({}), nullptr);
    EXPECT_THROW(match.frame.GetCar(EntityRefCar(6, 2)), std::out_of_range);
    EXPECT_EQ(ErrorMessage<std::out_of_range>([&] { match.frame.GetPlayerInput(6); }), "player");
    // A handle of the wrong type is a caller's mistake and throws, whereas an empty or outdated
    // one just finds nothing.
    EXPECT_EQ(ErrorMessage<std::invalid_argument>([&] { match.frame.GetCar(match.frame.GetLevel()->Ref); }),
              "entity_ref can't be converted to EntityRefCar, it has type Level");
}

TEST(Frame, ListsEventsNewestFirstAndRecognisesRepeatedPredictions) {
    FrameEvents events;
    // The first two bounces are identical, as when a tick is predicted twice, and get equal keys.
    // The third differs only in its entity and must get another key. Index 0 is the newest event,
    // so these three are found at 3, 2 and 1.
    events.Bounce({0, 2}, {});
    events.Bounce({0, 2}, {});
    events.Bounce({1, 2}, {});
    events.Scored(100, {}, {});
    EXPECT_EQ(events.KeyAt(0), (lockstep::EventKey{.id = 9, .isSynced = true}));
    EXPECT_NE(events.KeyAt(1), events.KeyAt(2));
    EXPECT_EQ(events.KeyAt(2), events.KeyAt(3));
}

struct ThrowingSystem : SystemBase {
    void Update(Frame& /*frame*/) override { throw std::runtime_error("broken"); }
};

TEST(Frame, CarriesOnAfterASystemThrowsAndSkipsADisabledOne) {
    SystemList systems = SystemSetup::CreateSystems();
    // The faulty system goes first, so the state reached below proves that the systems after it
    // still ran in the same tick. It also gives it index 0, the bit cleared later.
    systems.insert(systems.begin(), std::make_unique<ThrowingSystem>());
    Frame frame(ScriptedMatch::Assets(), ScriptedMatch::Config("GameplayFree"), {}, std::move(systems));
    frame.Start();
    {
        const LogCapture log;
        frame.Simulate({});
        EXPECT_TRUE(log.Contains("broken"));
        EXPECT_EQ(frame.GetGameplay()->State(), EGameplayState::Preparation);
    }
    const LogCapture log;
    frame.Global().Systems.Clear(0);
    frame.Simulate({});
    EXPECT_EQ(log.Text(), "");
}

TEST(Frame, LeavesBodiesOutsideThePredictionAreaOutOfPredictedTicksOnly) {
    ScriptedMatch match;
    match.TickUntil(EGameplayState::Game);
    const PredictionArea area{.Center = match.CarOf(0).Transform.Position, .Radius = 5};
    for (const bool isVerified : {true, false}) {
        // Both passes start from the same snapshot in a frame of their own, so the verified tick
        // cannot influence the predicted one.
        Frame frame(ScriptedMatch::Assets(), match.frame.RuntimeConfig(), {.PredictionArea = area});
        frame.Deserialize(match.frame.Serialize());
        frame.SetTick(match.frame.Number() + 1, isVerified);
        frame.Simulate(match.inputs);
        EXPECT_NE(frame.GetCar(PlayerRef(0)), nullptr);
        EXPECT_EQ(frame.GetBall() != nullptr, isVerified);
        // GetBall finds nothing in the predicted tick, so the slot is read directly to show that
        // the ball was not moved either.
        EXPECT_EQ(frame.Slots<Ball>()[0].Transform != match.frame.GetBall()->Transform, isVerified);
    }
}

TEST(PlayerData, IsDroppedWhenUndecodableOrMeantForTheRunner) {
    ScriptedMatch match;
    const Bytes message = ScriptedMatch::MessageOf({.PlayerName = "Ada"});
    match.Send(0, {1, 2});
    match.Send(0, Bytes(message.begin(), message.end() - 1));
    // The message itself is sound from here on. The flag alone marks it as a command for the
    // runner, and it must not be taken for player data.
    match.inputs.seats[0].flags = lockstep::InputFlags::Command;
    match.Send(0, message);
    EXPECT_EQ(match.frame.GetPlayerData(0), nullptr);

    // The copy is taken before the good message arrives and must not see it later, so a clone may
    // not share player data with its source.
    const std::unique_ptr<lockstep::FrameBase> earlier = match.frame.Clone();
    match.inputs.seats[0].flags = lockstep::InputFlags::None;
    match.Send(0, message);
    EXPECT_EQ(match.frame.GetPlayerOrAIConfig(0).PlayerName, "Ada");
    EXPECT_EQ(static_cast<Frame&>(*earlier).GetPlayerData(0), nullptr);
}

TEST(PlayerData, WithUnknownSettingsGetsTheSeatsFallback) {
    ScriptedMatch match;
    // "Tank" names no car. Seat 1 sends no message, so its car shows what the fallback looks like.
    match.Send(0, ScriptedMatch::MessageOf({.CarSettings = "Tank", .AISettings = "Ball"}));
    match.TickUntil(EGameplayState::Game);
    EXPECT_EQ(match.CarOf(0).Fields.Settings, match.CarOf(1).Fields.Settings);
    EXPECT_EQ(match.CarOf(0).BehaviourTreeComponent.Tree, match.CarOf(1).BehaviourTreeComponent.Tree);
}

TEST(Snapshot, RestoresEveryByteEvenWithTheLargestPlayerData) {
    ScriptedMatch match("GameplayTeams3vs3");
    // Eight bytes are left for the rest of the encoding, of which a player without any texts
    // already needs six.
    const RuntimePlayer largest{.IsAI = true, .PlayerName = std::string(RuntimePlayer::kMaxEncodedSize - 8, 'x')};
    for (int seat = 0; seat < 6; ++seat) match.Send(seat, ScriptedMatch::MessageOf(largest));
    match.TickUntil(EGameplayState::Game);
    match.Tick(201);

    ScriptedMatch restored("GameplayTeams3vs3");
    restored.frame.Deserialize(match.frame.Serialize());
    restored.frame.SetTick(match.frame.Number(), true);
    EXPECT_EQ(restored.frame.DumpFrame(), match.frame.DumpFrame());
    EXPECT_EQ(restored.frame.GetPlayerOrAIConfig(5), largest);

    // A value missing from both the snapshot and the dump would go unseen above, but could make
    // the matches drift apart over a long run.
    match.Tick(2000);
    restored.Tick(2000);
    EXPECT_EQ(restored.frame.CalculateChecksum(), match.frame.CalculateChecksum());
}

TEST(Snapshot, IsRefusedWithoutHarmWhenItCouldNotBeSimulated) {
    // Each entry breaks one rule that the simulation relies on, such as a seat the match does not
    // have, data in a slot without a car, a handle past the last slot, or a goal count that the
    // next goal would overflow.
    void (*const spoilers[])(Frame&) = {
        [](Frame& frame) { frame.Slots<Car>()[0].Fields.Settings = {}; },
        [](Frame& frame) { frame.Slots<Car>()[0].Fields.Player = 4; },
        [](Frame& frame) { frame.Slots<Car>()[0].Fields.TeamID = 5; },
        [](Frame& frame) { frame.Slots<Car>()[0].Body.InverseMass = 0; },
        [](Frame& frame) { frame.Slots<Car>()[5].Fields.NitroTime = 1; },
        [](Frame& frame) { frame.GetBall()->Fields.FirstInstigator = {6, 2}; },
        [](Frame& frame) { frame.GetGameplay()->Teams(0).Statistics.Goals = INT32_MAX; },
        [](Frame& frame) { frame.GetLevel()->Flags |= EntityFlags::DestroyPending; },
        [](Frame& frame) { frame.Global().DeltaTime = 0; },
    };
    ScriptedMatch match;
    match.TickUntil(EGameplayState::Game);
    const Bytes sound = match.frame.Serialize();
    for (const auto spoil : spoilers) {
        const std::unique_ptr<lockstep::FrameBase> spoilt = match.frame.Clone();
        spoil(static_cast<Frame&>(*spoilt));
        // The checksum proves that the change reached the state. Without it, a spoiler with no
        // effect would look like a missing check.
        EXPECT_NE(spoilt->CalculateChecksum(), match.frame.CalculateChecksum());
        EXPECT_THROW(match.frame.Deserialize(spoilt->Serialize()), std::invalid_argument);
    }
    EXPECT_THROW(match.frame.Deserialize(ByteView(sound).first(sound.size() - 1)), std::out_of_range);
    // Every refusal above was aimed at this same frame, so equal bytes show that none left it half
    // overwritten.
    EXPECT_EQ(match.frame.Serialize(), sound);
}

TEST(Checksum, IsTheJonesCrcOfTheSnapshotInCrossPlatformMode) {
    // This is the published check value of the Jones CRC-64 for the digits 1 to 9.
    EXPECT_EQ(Crc64(AsBytes("123456789")), 0xE9C6D914C4B8D9CA);
    const Frame frame(ScriptedMatch::Assets(), ScriptedMatch::Config("GameplayFree"), {.ChecksumCrossPlatform = true});
    EXPECT_EQ(frame.CalculateChecksum(), Crc64(frame.Serialize()));
    EXPECT_EQ(ToHex(frame.Serialize()).substr(0, 16), "0400000000000000");
}

}  // namespace
}  // namespace korvalen::sim

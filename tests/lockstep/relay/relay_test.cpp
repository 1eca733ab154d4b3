/*
 * Tests the relay without a network: the fixture is its transport, and time is a number that the
 * tests move. Reliable messages are decoded and kept by actor, while datagrams only update the
 * newest confirmed tick. A test joins players, sends messages and calls NextTick, which advances
 * the relay and returns what it has just sent out.
 */
#include "lockstep/relay/relay.h"

#include <map>

#include <gmock/gmock.h>

#include "lockstep/relay/peer_link.h"

namespace korvalen::lockstep {
namespace {

class RelayTest : public testing::Test, private RelayTransport {
protected:
    // Expects the relay to accept the message, which says only that it was well formed: a report
    // from a replaced connection passes here too.
    void Send(int32_t actor, PeerMessage message, std::string_view userId = "") {
        EXPECT_TRUE(relay.Receive({actor, userId}, Encode(std::move(message)), now));
    }
    void Join(int32_t actor, std::string_view userId, uint8_t seatCount = 2) {
        Send(actor, JoinRequest{seatCount, kHeld}, userId);
    }

    // Confirms one more tick and returns it.
    ConfirmedTick NextTick() {
        // A deadline may pass without a tick, such as the one that ends the wait for players,
        // hence the loop. The relay calls SendDatagram within Advance, so _newestTick is up to
        // date on return. Someone must have joined, or there is no deadline to read.
        const int32_t tick = relay.ConfirmedTicks() + 1;
        while (relay.ConfirmedTicks() < tick) relay.Advance(now = *relay.NextDeadline());
        return _newestTick;
    }

    // Finds only reliable messages, in the order of sending. An actor that was sent nothing yields
    // an empty list.
    template <class Message>
    std::vector<Message> SentTo(int32_t actor) {
        std::vector<Message> found;
        for (const RelayMessage& message : _sent[actor]) {
            if (const auto* match = std::get_if<Message>(&message)) found.push_back(*match);
        }
        return found;
    }

    RelayTransport& Transport() { return *this; }

    static constexpr uint8_t kHeld = 2;
    double now = 100;
    Relay relay{*this};

private:
    void SendReliable(int32_t actor, ByteView message) override {
        _sent[actor].push_back(DecodeRelayMessage(message).value());
    }
    void SendDatagram(int32_t, ByteView message) override {
        EXPECT_LE(message.size(), kMaxDatagramSize);
        // The last of the unpacked ticks is the newest; the earlier ones in the datagram are
        // ignored.
        _newestTick =
            UnpackTicks(std::get<TickUpdate>(DecodeRelayMessage(message).value()).packedTicks).value().ticks.back();
    }

    std::map<int32_t, std::vector<RelayMessage>> _sent;
    ConfirmedTick _newestTick;
};

TEST_F(RelayTest, StartsWhenEveryoneHasJoinedOrTheWaitIsOver) {
    relay.SetExpectedPlayers(2);
    EXPECT_FALSE(relay.NextDeadline());
    Join(1, "ada");
    // One of two players is here, so the deadline is the end of the wait.
    EXPECT_EQ(relay.NextDeadline(), now + RelaySettings().startWaitSeconds);
    relay.Advance(now + 1);
    EXPECT_TRUE(SentTo<Welcome>(1).empty());

    Join(2, "bo");
    relay.Advance(now + 2);
    EXPECT_EQ(SentTo<Welcome>(2).at(0).seat, 1);
    // The match started at now + 2, and 0.51 seconds at 60 ticks a second are 30.6 ticks, of which
    // 30 are complete.
    relay.Advance(now + 2.51);
    EXPECT_EQ(relay.ConfirmedTicks(), 30);

    // Over 57 seconds have passed, yet at most two more ticks may be confirmed at once.
    relay.Advance(now + 60);
    EXPECT_LE(relay.ConfirmedTicks(), 32) << "a server that was held up skips no play";
}

// A host of many runs chooses when each starts, so that their ticks fall due apart.
TEST_F(RelayTest, StartsAtTheTimeThatItsHostChoseUnlessItWokeLaterThanATickAfterIt) {
    constexpr double kTick = 1.0 / kTickRate;
    for (const double woke : {0.0, 0.5 * kTick, 3 * kTick}) {
        Relay run{Transport()};
        ASSERT_TRUE(run.Receive({1, "ada"}, Encode(JoinRequest{1, kHeld}), now));
        ASSERT_TRUE(run.IsReadyToStart(now));
        run.StartAt(now + 0.01);
        EXPECT_FALSE(run.IsReadyToStart(now + 0.01)) << "chosen once";
        EXPECT_EQ(run.NextDeadline(), now + 0.01);
        run.Advance(now + 0.005);
        EXPECT_EQ(run.NextDeadline(), now + 0.01) << "not before its time";

        // Half a tick late, the run keeps its chosen start of now + 0.01. Three ticks late, it
        // starts when it woke, at now + 0.06, and its first tick is due one tick after that.
        const double start = woke < kTick ? now + 0.01 : now + 0.01 + woke;
        run.Advance(now + 0.01 + woke);
        EXPECT_DOUBLE_EQ(*run.NextDeadline(), start + kTick) << woke;
        EXPECT_DOUBLE_EQ(*run.StartedAt(), start) << woke;
    }
}

TEST_F(RelayTest, KeepsASeatForItsUserAndTakesInputOnlyFromItsNewestConnection) {
    Join(1, "ada");
    Join(2, "bo");
    const ConfirmedTick first = NextTick();
    // Nobody has sent input: a taken seat is marked as repeated, and one beyond the two seats of
    // the match as not present.
    EXPECT_EQ(first.seats[0].flags, InputFlags::Repeated);
    EXPECT_EQ(first.seats[2].flags, InputFlags::PlayerNotPresent);

    relay.Disconnect(1);
    // Ada's seat is still hers after the disconnect, so a third user finds no room.
    Join(3, "eve");
    EXPECT_EQ(SentTo<Refusal>(3).size(), 1U);
    Join(4, "bo");
    EXPECT_EQ(SentTo<Welcome>(4).at(0).seat, 1);
    // These three are a closed connection, one that Bo has replaced and one that was refused. None
    // of their sevens may reach the next tick.
    for (const int32_t actor : {1, 2, 3}) Send(actor, InputReport{.newestTick = 2, .inputs = {{7, 7}}});
    EXPECT_EQ(NextTick(), ConfirmedTick{});
}

TEST_F(RelayTest, AppliesLatePressesOneATickAndNeverTwice) {
    Join(1, "ada");
    for (int tick = 0; tick < 5; ++tick) NextTick();

    const InputReport late{.newestTick = 4, .inputs = {{9, 9, 1}}, .presses = {{2, kHeld}, {3, 1}, {4, 1}}};
    Send(1, late);
    // All three presses are for ticks already confirmed. The held button joins the first press of
    // button 1 in tick 6, and the second press waits for tick 7.
    EXPECT_EQ(NextTick().seats[0], (SeatControls{{9, 9, 1 | kHeld}, InputFlags::Repeated}));
    // The same report again adds nothing: after the two presses are used up, tick 8 has no buttons
    // but still repeats the stick.
    Send(1, late);
    EXPECT_EQ(NextTick().seats[0].controls, (Controls{9, 9, 1}));
    EXPECT_EQ(NextTick().seats[0].controls, (Controls{9, 9, 0}));
}

TEST_F(RelayTest, StampsPlayerDataWithItsSenderAndBoundsIt) {
    Join(0x0107, "ada");
    NextTick();
    Send(0x0107, PlayerDataRequest{{5}});
    EXPECT_EQ(NextTick().seatsWithData, 1);
    // The sender's actor number follows the data as four bytes, lowest first: 0x0107 gives 7, 1,
    // 0, 0.
    EXPECT_THAT(SentTo<PlayerDataNotice>(0x0107).at(0).data, testing::ElementsAre(5, 7, 1, 0, 0));

    for (int attempt = 0; attempt < 20; ++attempt) {
        Send(0x0107, PlayerDataRequest{Bytes(kMaxPlayerDataSize)});
        NextTick();
    }
    // Eight includes the one-byte notice above, so only seven of the twenty full-size requests got
    // through.
    EXPECT_EQ(SentTo<PlayerDataNotice>(0x0107).size(), 8U);
}

TEST_F(RelayTest, RefusesMalformedMessages) {
    Bytes trailing = Encode(LeaveRequest{});
    // Decoding must use up the whole message, so one byte too many is as wrong as one too few.
    trailing.push_back(0);
    Bytes truncated = Encode(InputReport{.newestTick = 9, .inputs = {{1000, 1000}}});
    truncated.pop_back();
    const Bytes sevenSeats{0, 7, 0};
    const Bytes negativeTick{3, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Bytes& bytes : {Bytes{}, Bytes{99}, trailing, truncated, sevenSeats, negativeTick}) {
        EXPECT_FALSE(relay.Receive({1, "ada"}, bytes, now)) << ToHex(bytes);
    }
}

TEST(TickPacking, KeepsTheMostExtremeTicksWithinADatagram) {
    InputBytes huge;
    huge.fill(0x7f);
    // Read back through FromBytes, so that the value fits the width of the encoding.
    const int32_t limit = Controls::FromBytes(huge).x;
    std::vector<ConfirmedTick> ticks(20);
    // Every other tick stays at its default, so each tick differs from its neighbour in every
    // seat.
    for (size_t index = 0; index < ticks.size(); index += 2) {
        ticks[index].seats.fill({{limit, -limit - 1, 0xff}, InputFlags::Repeated});
        ticks[index].seatsWithData = 0x3f;
    }

    const Bytes packed = PackTicks(ticks, 50);
    EXPECT_LE(Encode(TickUpdate{1, 1, packed}).size(), kMaxDatagramSize);
    // Twenty ticks that end at 50 begin at 50 - 20 + 1 = 31.
    EXPECT_EQ(UnpackTicks(packed).value().firstTick, 31);
    EXPECT_EQ(UnpackTicks(packed).value().ticks, ticks);
    // With a limit of 60 only the two newest ticks fit: the oldest are the ones left out.
    EXPECT_THAT(UnpackTicks(PackTicks(ticks, 50, 60)).value().ticks, testing::ElementsAre(ticks[18], ticks[19]));
}

}  // namespace
}  // namespace korvalen::lockstep

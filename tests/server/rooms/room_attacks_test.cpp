/*
 * Checks on an in-memory room hub that nothing one connection sends can speak for another, take
 * its place or end its match. The fixture puts two members in a started match, and its tests then
 * send tickets, commands or datagrams that must be refused and read the outcome from the victim's
 * notices or next tick. The seat tests build their own bench, because there the order of entering,
 * starting and joining is what counts. Time stands still until a test moves the bench's clock, so
 * a place or ticket lapses only where a test lets it.
 */
#include <gtest/gtest.h>

#include "lockstep/relay/messages.h"
#include "lockstep/relay/tick_packing.h"
#include "protocol/rooms/flags.h"
#include "server/rooms/room_bench.h"

namespace korvalen::server {
namespace {

using namespace protocol;
using namespace protocol::rooms;

// The victim is master of a room and has seat 0 of its running match; the attacker is the other member.
class RoomAttacks : public testing::Test {
protected:
    // The order gives the roles: whoever creates the room is its master and player 1, and whoever
    // joins the match first has seat 0. The start property is set at creation, so both requests
    // for a seat can be granted at once.
    RoomAttacks() {
        victim.Enter({EntryMode::Create, "room", {.playerTtlMs = 1000, .properties = {{kStartKey, true}}}});
        attacker.Enter({EntryMode::Join, "room"});
        victim.JoinMatch(2);
        attacker.JoinMatch(2);
        bench.Pass(0);
        // Seat 0 steers with x = 1 from here on, so another x in that seat means that someone
        // else's input was taken for the victim's.
        bench.hub.ReceiveDatagram(victim.RemoteAddress(), victim.Seal(Steering(1, 1)));
        // Drops the notices of entering and joining, so that an empty list later means that
        // nothing more has reached the victim.
        victim.notices.clear();
    }

    // The bytes are not sealed yet. A test seals them with the peer that is to send them, or sends
    // them bare to see them refused.
    static Bytes Steering(int32_t tick, int32_t x) {
        return lockstep::Encode(lockstep::InputReport{.newestTick = tick, .inputs = {{.x = x}}});
    }

    // The next tick, which must still be sent to the victim's address.
    lockstep::ConfirmedTick NextTick() {
        // Without this, the search below could find a tick from an earlier pass.
        bench.sentDatagrams.clear();
        bench.Pass(0.02);
        for (const auto& [address, datagram] : bench.sentDatagrams) {
            if (address != victim.RemoteAddress()) continue;
            // Opening with the victim's own seal also checks that the datagram was sealed for this
            // peer; value() throws if it does not open.
            const auto message = lockstep::DecodeRelayMessage(victim.seal->Open(datagram).value());
            return lockstep::UnpackTicks(std::get<lockstep::TickUpdate>(*message).packedTicks)->ticks.back();
        }
        // A throw fails the calling test even where NextTick stands inside an expectation, so each
        // call also checks where the ticks go.
        throw std::runtime_error("the victim's ticks go elsewhere");
    }

    // Must stay above the two references, as members are built in this order and both peers come
    // from the bench. The victim thus gets peer id and port 1, the other member 2.
    RoomBench bench;
    BenchPeer& victim = bench.Connect("victim");
    BenchPeer& attacker = bench.Connect("attacker");
};

TEST_F(RoomAttacks, OnlyAValidTicketOpensASession) {
    // Shares the clock and key size with the bench, whose key is filled with 1 instead of 2, so
    // the key alone sets its tickets apart.
    const Tickets otherServer(Bytes(Tickets::kKeySize, 2), bench.clock);
    const Ticket expired = bench.tickets.Issue("victim");
    // One second past the lifetime. The other server's ticket is issued after this step, so age
    // cannot be the reason for its refusal.
    bench.clock.Advance(Tickets::kLifetimeSeconds + 1);

    for (const Ticket& ticket : {Ticket(), Ticket("victim"), otherServer.Issue("victim"), expired}) {
        BenchPeer& peer = bench.Accept();
        peer.Say({Hello{ticket, "1"}});
        EXPECT_EQ(peer.Last<Goodbye>()->cause, DisconnectCause::InvalidAuthentication);
        // Say does nothing on a connection that is already closed, so the check below holds
        // whether the refusal closed it or this command does.
        peer.Say({Enter{EntryMode::Rejoin, "room"}});
        EXPECT_TRUE(peer.isClosed);
    }
    // An accepted ticket for "victim" would have taken over this user's connection and left a
    // Goodbye here.
    EXPECT_TRUE(victim.notices.empty());
}

TEST_F(RoomAttacks, WhatAMemberMayNotDoReachesNobody) {
    // Each is tried by a member who is not the master and by a user outside the room. Members may
    // write their own player properties, so the third attempt turns on its 5000 bytes, and the
    // last asks for a room that the member is already in.
    const Command attempts[] = {
        {Write{RoomPropertiesChange{{{"S", true}}}}},
        {Write{RoomSettings{.isOpen = false}}},
        {Write{PlayerPropertiesChange{{{"P", Bytes(5000)}}}}},
        {Kick{1}},
        {Enter{EntryMode::Rejoin, "room"}},
    };
    BenchPeer& outsider = bench.Connect("outsider");
    for (const Command& attempt : attempts) {
        attacker.Say(attempt);
        outsider.Say(attempt);
    }
    outsider.Say({RaiseEvent{10, {}, EventReceivers::All}});
    outsider.JoinMatch(6);

    EXPECT_TRUE(victim.notices.empty());
    EXPECT_TRUE(attacker.Last<WriteRefused>());
    // A peer gets its seal from LinkOpened, so having none shows that no link was opened for a
    // user without a room.
    EXPECT_FALSE(outsider.seal);
}

TEST_F(RoomAttacks, ForgedDatagramsNeitherSteerNorDivertTheVictim) {
    // Accepted once from the victim's address, and sent again below from the other member's, where
    // it must not draw the victim's ticks to that address.
    const Bytes genuine = victim.Seal(Steering(2, 1));
    bench.hub.ReceiveDatagram(victim.RemoteAddress(), genuine);

    Bytes altered = victim.Seal(Steering(3, 99));
    altered[10] ^= 1;
    // Sealed by one peer but starting with the first four bytes of the other's datagram, so that
    // its beginning and its seal do not belong together.
    Bytes relabelled = attacker.Seal(Steering(3, 99));
    std::copy_n(genuine.begin(), 4, relabelled.begin());
    const Bytes ownSeat = attacker.Seal(Steering(3, 99));

    for (const Bytes& datagram : {genuine, altered, relabelled, Steering(3, 99), Bytes(), ownSeat}) {
        bench.hub.ReceiveDatagram(attacker.RemoteAddress(), datagram);
        EXPECT_EQ(NextTick().seats[0].controls.x, 1);
    }
    // The last datagram was the member's own and counts for seat 1. This shows that the address is
    // not simply ignored, which would make the checks above pass for nothing.
    EXPECT_EQ(NextTick().seats[1].controls.x, 99);
    EXPECT_FALSE(victim.isClosed);
}

TEST_F(RoomAttacks, AKickedPlayersKeyIsWorthless) {
    victim.Say({Kick{2}});
    bench.hub.ReceiveDatagram(attacker.RemoteAddress(), attacker.Seal(Steering(1, 99)));
    EXPECT_EQ(NextTick().seats[1], lockstep::SeatControls{});
    // NextTick empties the list before its pass, so a single datagram means that the tick went to
    // the victim alone.
    EXPECT_EQ(bench.sentDatagrams.size(), 1u);
}

TEST_F(RoomAttacks, AbuseEndsOnlyTheAbusersConnection) {
    const Bytes playerData = lockstep::Encode(lockstep::PlayerDataRequest{Bytes(lockstep::kMaxPlayerDataSize)});
    victim.Say({LinkMessage{1, playerData}});
    NextTick();

    // The number is how often the command is sent. A second Hello, an event of 2000 bytes or an
    // unreadable link message must end the connection at once, while commands that are harmless
    // alone must do so within 300 or 1100 repeats.
    const std::pair<Command, int> abuses[] = {
        {{Hello{bench.tickets.Issue("victim")}}, 1},
        {{RaiseEvent{10, Bytes(2000)}}, 1},
        {{RaiseEvent{10}}, 300},
        {{LinkMessage{1, {0xff, 0xff}}}, 1},
        {{LinkMessage{1, lockstep::Encode(lockstep::JoinRequest{2})}}, 1100},
        // Last, as the attacker then has no place to come back to.
        {{Leave{}}, 300},
    };
    for (const auto& [command, times] : abuses) {
        // The former connection has been closed, and only 0.02 seconds pass between rounds, well
        // within the 1000 ms for which the room keeps a lost player's place. So Rejoin finds it
        // each time.
        BenchPeer& abuser = bench.Connect("attacker");
        abuser.Enter({EntryMode::Rejoin, "room"});
        abuser.JoinMatch(2);
        for (int count = 0; count < times; ++count) abuser.Say(command);
        EXPECT_TRUE(abuser.isClosed) << "command " << command.body.index();
        EXPECT_EQ(NextTick().seats[0].controls.x, 1);
    }
}

// Nothing unless the relay has given this player a seat.
std::optional<lockstep::Welcome> WelcomeOf(const BenchPeer& peer) {
    // Looks at the newest link message alone, so it must be asked before the relay sends this peer
    // anything else.
    const auto* answer = peer.Last<LinkMessage>();
    if (!answer) return std::nullopt;
    const lockstep::RelayMessage message = lockstep::DecodeRelayMessage(answer->bytes).value();
    const auto* welcome = std::get_if<lockstep::Welcome>(&message);
    return welcome ? std::optional(*welcome) : std::nullopt;
}

TEST(SeatGrabbing, NobodyTakesASeatOrStartsTheClockBeforeTheMasterStartsTheMatch) {
    for (const Properties& properties : {Properties{}, Properties{{kStartKey, false}}}) {
        RoomBench bench;
        BenchPeer& master = bench.Connect("master");
        master.Enter({EntryMode::Create, "room", {.settings = {.maxPlayers = 2}, .properties = properties}});
        BenchPeer& griefer = bench.Connect("griefer");
        griefer.Enter({EntryMode::Join, "room"});
        griefer.JoinMatch(2);
        // Had the early request opened a match, it would have run for 10.5 seconds by the time the
        // master comes.
        bench.Pass(10);
        bench.Pass(0.5);
        // The room holds two, so the rival can enter only once this place is free.
        griefer.Say({Leave{}});

        BenchPeer& rival = bench.Connect("rival");
        rival.Enter({EntryMode::Join, "room"});
        master.Say({Write{RoomPropertiesChange{{{kStartKey, true}}}}});
        master.JoinMatch(2);
        rival.JoinMatch(2);
        bench.Pass(0);
        EXPECT_EQ(WelcomeOf(master).value().seat, 0);
        EXPECT_TRUE(WelcomeOf(rival));
    }
}

TEST(SeatGrabbing, LatecomersGetOnlyTheSeatsThatNoEarlierMemberNeeds) {
    RoomBench bench;
    const RoomOptions options{.settings = {.maxPlayers = 3}, .properties = {{kStartKey, true}}};
    const auto enter = [&](const UserId& user) -> BenchPeer& {
        BenchPeer& peer = bench.Connect(user);
        peer.Enter({EntryMode::JoinOrCreate, "room", options});
        return peer;
    };
    enter("master").JoinMatch(3);
    BenchPeer& slow = enter("slow");
    bench.Pass(10);

    // The master asked for three seats and holds one, and "slow" is a member who has yet to ask.
    // That leaves one seat: "first" gets it, "second" is refused although "first" has left the
    // room, and "first" gets it again on return. Asking for kMaxSeats does not enlarge the match.
    for (const auto& [user, isSeated] : {std::pair{"first", true}, {"second", false}, {"first", true}}) {
        BenchPeer& latecomer = enter(user);
        latecomer.JoinMatch(lockstep::kMaxSeats);
        EXPECT_EQ(WelcomeOf(latecomer).has_value(), isSeated) << user;
        latecomer.Say({Leave{}});
    }
    slow.JoinMatch(3);
    EXPECT_TRUE(WelcomeOf(slow));
}

}  // namespace
}  // namespace korvalen::server

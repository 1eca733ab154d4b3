/*
 * Drives room clients against a real server and checks what each one hears, in order. A test makes
 * requests on one guest, then waits with HearUntil, which returns the lines heard up to the
 * awaited one, so each wait also consumes what came before it. Members all enter the same room,
 * and their numbers follow the order in which they joined.
 */
#include <list>

#include <gmock/gmock.h>

#include "lockstep/relay/peer_link.h"
#include "protocol/faulty_proxy.h"
#include "server/rooms/room_guest.h"
#include "server/test_server.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

class RoomClientTest : public testing::Test {
protected:
    RoomGuest& Guest(const ServerEndpoint& endpoint) {
        return guests.emplace_back(network, endpoint, server.Time(), RegisterForRooms(network, server.Endpoint()));
    }

    // The first call creates the room and makes its guest player 1 and master; later calls join as
    // 2, 3 and so on. A lost player's place is held for ten minutes, which the rejoin test needs.
    RoomGuest& Member(const ServerEndpoint& endpoint) {
        RoomGuest& guest = Guest(endpoint);
        guest.Connect();
        guest.rooms.JoinOrCreateRoom("room", {.playerTtlMs = 600'000});
        guest.HearUntil("Joined");
        return guest;
    }
    RoomGuest& Member() { return Member(server.Endpoint()); }

    TestServer server{{.region = "jp"}};
    Network network;
    // A list, because tests hold references to earlier guests while more are added. It is declared
    // after the server and the network, so the guests are destroyed before either.
    std::list<RoomGuest> guests;
};

TEST_F(RoomClientTest, StrangersMeetByPropertiesAndSeeTheSameRoom) {
    RoomGuest& host = Guest(server.Endpoint());
    // Refused on the spot, since the guest has not connected yet.
    EXPECT_FALSE(host.rooms.JoinRoom("room"));
    host.Connect();
    EXPECT_EQ(host.rooms.CurrentRegion(), Region::Jp);

    const RoomFilter filter{{{"G", "1v1"}}, 2};
    host.rooms.JoinRandomRoom(filter);
    // No room matches the filter yet. The room created next carries the filter's properties and
    // size, so that the stranger's same search finds it.
    host.HearUntil("RandomFailed 32760");
    host.rooms.CreateRoom("room", {.settings = {.maxPlayers = 2}, .properties = filter.expectedProperties});
    EXPECT_THAT(host.HearUntil("Joined"), ElementsAre("Created", "Joined"));

    RoomGuest& stranger = Guest(server.Endpoint());
    stranger.Connect();
    stranger.rooms.CreateRoom("room", {});
    stranger.HearUntil("CreateFailed 32766");
    const std::string hostId = host.rooms.LocalPlayer().userId;
    stranger.rooms.FindFriends({hostId, "nobody"});
    stranger.HearUntil("Friends");
    // The host is in a room, yet the answer for it is as bare as the one for a user who does not
    // exist.
    EXPECT_THAT(stranger.friends, ElementsAre(FriendLocation{hostId}, FriendLocation{"nobody"}));

    stranger.rooms.JoinRandomRoom(filter);
    EXPECT_THAT(stranger.HearUntil("Joined"), ElementsAre("Joined"));
    stranger.rooms.SetLocalPlayerProperties({{"P", Bytes{1, 2}}, {"Y", true}});
    // An empty value removes the property, which is why only P is left at the end.
    stranger.rooms.SetLocalPlayerProperties({{"Y", {}}});
    stranger.rooms.RaiseEvent(10, "unechoed", EventReceivers::Others);
    stranger.rooms.RaiseEvent(10, "smile", EventReceivers::All);
    EXPECT_THAT(host.HearUntil("Event 10 smile from 2"),
                ElementsAre("PlayerJoined 2", "PlayerChanged 2", "PlayerChanged 2", "Event 10 unechoed from 2",
                            "Event 10 smile from 2"));
    // The count would be higher if the event meant for the others came back to its sender.
    EXPECT_EQ(stranger.HearUntil("Event 10 smile from 2").size(), 3u);

    EXPECT_EQ(*host.rooms.CurrentRoom(), *stranger.rooms.CurrentRoom());
    EXPECT_EQ(host.rooms.CurrentRoom()->players[1].properties, (Properties{{"P", Bytes{1, 2}}}));
}

TEST_F(RoomClientTest, AWriteShowsAtOnceAndIsTakenBackIfRefused) {
    RoomGuest& master = Member();
    RoomGuest& member = Member();
    EXPECT_FALSE(member.rooms.SetRoomProperties({{"S", true}}));

    master.rooms.SetRoomProperties({{"C", Bytes(20'000)}});
    master.rooms.SetRoomSettings({.isVisible = false, .maxPlayers = 4});
    master.rooms.SetRoomProperties({{"S", true}});
    // C and S both show before the server has answered.
    EXPECT_EQ(master.rooms.CurrentRoom()->properties.size(), 2u);
    EXPECT_TRUE(master.rooms.HasUnconfirmedWrites());

    master.HearUntil("RoomChanged");
    member.HearUntil("RoomChanged");
    EXPECT_FALSE(master.rooms.HasUnconfirmedWrites());
    // The oversized C has been taken back, while the writes made after it stand.
    EXPECT_EQ(master.rooms.CurrentRoom()->properties, (Properties{{"S", true}}));
    EXPECT_EQ(member.rooms.CurrentRoom()->settings.maxPlayers, 4);
    EXPECT_EQ(*master.rooms.CurrentRoom(), *member.rooms.CurrentRoom());
}

TEST_F(RoomClientTest, TheMasterMovesOnBeforeItsLeavingIsHeardAndAKickIsSeenAsLeaving) {
    RoomGuest& first = Member();
    RoomGuest& second = Member();
    RoomGuest& third = Member();
    second.HearUntil("PlayerJoined 3");

    first.rooms.SetLocalPlayerProperties({{"Y", true}});
    first.rooms.LeaveRoom();
    // The first guest has not yet read the lines about the others' joining, so more than "Left"
    // may be heard here.
    EXPECT_THAT(first.HearUntil("Connected"), testing::IsSupersetOf({"Left"}));
    EXPECT_TRUE(first.rooms.LocalPlayer().properties.empty());
    // The new master is named before the old one is reported gone, so the room is not seen without
    // a master.
    EXPECT_THAT(second.HearUntil("PlayerLeft 1"), ElementsAre("PlayerChanged 1", "Master 2", "PlayerLeft 1"));

    third.HearUntil("PlayerLeft 1");
    const auto link = third.rooms.OpenMatchLink();
    // Player 3 is not the master. Player 2 has become it, and so may kick.
    EXPECT_FALSE(third.rooms.CloseConnection(2));
    EXPECT_TRUE(second.rooms.CloseConnection(3));
    EXPECT_THAT(third.HearUntil("Connected"), ElementsAre("Left", "Connected"));
    second.HearUntil("PlayerLeft 3");

    // Destroys the clients while the link is still held. The link must then bear being used, and
    // simply deliver nothing.
    guests.clear();
    link->SendReliable(Bytes{1});
    EXPECT_FALSE(link->Receive());
}

TEST_F(RoomClientTest, ASilentLinkIsNoticedAndThePlayerRejoinsInTheSamePlace) {
    FaultyProxy proxy(server.Endpoint().address);
    proxy.SetConditions({.delaySeconds = 0.02});
    RoomGuest& player = Member({proxy.Address(), server.Endpoint().fingerprint});
    RoomGuest& other = Member();
    player.HearUntil("PlayerJoined 2");
    // The proxy delays each direction by 20 ms, which makes 40 for the round trip; 39 leaves room
    // for rounding.
    EXPECT_GE(player.rooms.RoundTripTimeMs(), 39);

    proxy.SetConditions({.isCut = true});
    EXPECT_THAT(player.HearUntil("Disconnected"), ElementsAre("Lost 1040", "Left", "Disconnected"));

    proxy.SetConditions({});
    player.Connect();
    player.rooms.JoinRoom("room");
    // A plain join is refused while the player's old place is still held. Rejoining takes that
    // place up again, with the same number.
    player.HearUntil("JoinFailed 32749");
    player.rooms.RejoinRoom("room");
    player.HearUntil("Joined");
    EXPECT_EQ(player.rooms.LocalPlayer().id, 1);
    // The master's role stays with player 2 when player 1 returns.
    EXPECT_THAT(other.HearUntil("Active 1"), ElementsAre("Master 2", "Inactive 1", "Active 1"));
}

TEST_F(RoomClientTest, AFailedConnectionNamesItsCause) {
    const auto expectCause = [](RoomGuest& guest, Region region, const std::string& line) {
        ASSERT_TRUE(guest.rooms.Connect("1", region));
        EXPECT_THAT(guest.HearUntil("Disconnected"), ElementsAre(line, "Disconnected"));
    };
    expectCause(Guest({server.Endpoint().address, std::string(64, '0')}), Region::None, "ConnectFailed 1022");

    RoomGuest& guest = Guest(server.Endpoint());
    // Keeps the user's id but drops the rest of the credentials. The region asked for next is the
    // server's own, so the refusal cannot come from that.
    guest.rooms.SetAuthentication({.userId = guest.rooms.Authentication().userId});
    expectCause(guest, Region::Jp, "ConnectFailed 32767");
    // Stopped last, as the cases above need a server that answers.
    server.Stop();
    expectCause(guest, Region::None, "ConnectFailed 1023");
}

}  // namespace
}  // namespace korvalen

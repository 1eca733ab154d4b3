/*
 * Runs servers that share one PostgreSQL database and checks that players meet across them: rooms
 * by name, friends, random joins, full servers, and names left by a server that closed a room,
 * restarted or was killed. Guests act through their `rooms` client and wait with HearUntil for the
 * events that answer them. What one server writes may reach another later, so such checks poll,
 * while checks of a single answer are made once. A test that needs more servers, or one to kill,
 * starts them beside the fixture's two.
 */
#include <csignal>
#include <list>

#include <gmock/gmock.h>

#include "lockstep/relay/messages.h"
#include "lockstep/relay/peer_link.h"
#include "lockstep/relay/tick_packing.h"
#include "protocol/rooms/flags.h"
#include "server/cluster/server_table.h"
#include "server/host/server_identity.h"
#include "server/rooms/room_guest.h"
#include "server/server_program.h"
#include "server/social/presence_table.h"
#include "server/storage/postgres_database.h"
#include "server/test_database.h"
#include "server/test_server.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

// Two servers of different regions on one PostgreSQL database, and the players that a test brings.
class SharedRoomsTest : public testing::Test {
protected:
    // A skip here keeps the test's body from running, so the bodies may dereference `eu` and `us`
    // unchecked.
    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
        eu.emplace(database.Options({.region = "eu"}));
        us.emplace(database.Options({.region = "us"}));
    }

    // Connected.
    RoomGuest& Guest(const ServerEndpoint& server, const Clock& clock, std::optional<RoomAuthentication> user = {}) {
        // Without a user given, one is registered at that same server. Pass a user to bring the
        // same player back at another server.
        RoomGuest& guest =
            guests.emplace_back(network, server, clock, user ? *user : RegisterForRooms(network, server));
        guest.Connect();
        return guest;
    }
    RoomGuest& Guest(TestServer& server, std::optional<RoomAuthentication> user = {}) {
        return Guest(server.Endpoint(), server.Time(), std::move(user));
    }

    // Asks until the answer is the one expected, which another server may write down a little later.
    void AwaitLocation(RoomGuest& asker, const FriendLocation& expected) {
        // Every round sends a new request, since an answer already given does not change. One id
        // is asked for, so its location is the first.
        PollUntil(network, [&] {
            asker.rooms.FindFriends({expected.userId});
            asker.HearUntil("Friends");
            return asker.friends.at(0) == expected;
        });
    }

    // Members are destroyed in reverse order: the guests go before the network and the servers
    // they were made with, and the servers before their database.
    TestDatabase database{Engine::Postgres};
    std::optional<TestServer> eu;
    std::optional<TestServer> us;
    Network network;
    // A list, because tests keep the references that Guest returns while more guests are added.
    std::list<RoomGuest> guests;
};

TEST_F(SharedRoomsTest, ARoomMadeAtOneServerIsJoinedByNameFromAnotherAndItsNameIsTaken) {
    RoomGuest& host = Guest(*eu);
    host.rooms.CreateRoom("party", {});
    host.HearUntil("Joined");

    RoomGuest& guest = Guest(*us);
    guest.rooms.JoinRoom("party");
    // Only "Joined" is heard, without a "Created", so the room was found and not made. The guest
    // asked at `us` but ends in the region of the server that holds the room.
    EXPECT_THAT(guest.HearUntil("Joined"), ElementsAre("Joined"));
    EXPECT_EQ(guest.rooms.CurrentRegion(), Region::Eu);
    host.HearUntil("PlayerJoined 2");
    EXPECT_EQ(*guest.rooms.CurrentRoom(), *host.rooms.CurrentRoom());

    RoomGuest& rival = Guest(*us);
    rival.rooms.CreateRoom("party", {});
    // The name is refused at `us` although the room is held at `eu`: names are shared by all
    // servers on the database, not kept by region.
    EXPECT_THAT(rival.HearUntil("CreateFailed 32766"), ElementsAre("CreateFailed 32766"));
    rival.rooms.JoinRoom("nowhere");
    rival.HearUntil("JoinFailed 32758");
    // A join that fails leaves the player in the region where they asked.
    EXPECT_EQ(rival.rooms.CurrentRegion(), Region::Us);
}

TEST_F(SharedRoomsTest, AFriendIsFoundWhereverTheyAreConnectedAndAStrangerNowhere) {
    const auto [hostUser, seekerUser] = RegisterFriendsForRooms(network, eu->Endpoint());
    RoomGuest& host = Guest(*eu, hostUser);
    const std::string hostId = host.rooms.LocalPlayer().userId;
    host.rooms.CreateRoom("party", {});
    host.HearUntil("Joined");

    RoomGuest& seeker = Guest(*us, seekerUser);
    // Waits until the host's room is known at `us`, so that the exact answers below can be asked
    // for once.
    AwaitLocation(seeker, {hostId, true, "party"});
    seeker.rooms.FindFriends({hostId, "nobody"});
    seeker.HearUntil("Friends");
    EXPECT_THAT(seeker.friends, ElementsAre(FriendLocation{hostId, true, "party"}, FriendLocation{"nobody"}));
    RoomGuest& stranger = Guest(*us);
    stranger.rooms.FindFriends({hostId});
    stranger.HearUntil("Friends");
    // A FriendLocation made from an id alone leaves its other fields at their defaults. The
    // stranger thus hears of the host just what the seeker hears of "nobody".
    EXPECT_THAT(stranger.friends, ElementsAre(FriendLocation{hostId}));

    host.rooms.LeaveRoom();
    // Online with an empty room name means connected but in no room; the next wait is for the host
    // to be offline.
    AwaitLocation(seeker, {hostId, true, ""});
    host.rooms.Disconnect();
    AwaitLocation(seeker, {hostId, false, ""});
}

// A party's member who is no friend of its master still follows the master to a match that another server holds.
TEST_F(SharedRoomsTest, AHiddenRoomsMemberFindsItsMasterAtAnotherServer) {
    const RoomAuthentication masterUser = RegisterForRooms(network, eu->Endpoint());
    RoomGuest& master = Guest(*eu, masterUser);
    const std::string masterId = master.rooms.LocalPlayer().userId;
    master.rooms.CreateRoom("party", {.settings = {.isVisible = false}});
    master.HearUntil("Joined");
    // Neither the member nor the stranger is made the master's friend. They differ only in that
    // the member was in the hidden room with the master.
    RoomGuest& member = Guest(*eu);
    member.rooms.JoinRoom("party");
    member.HearUntil("Joined");
    RoomGuest& stranger = Guest(*eu);

    master.rooms.Disconnect();
    master.HearUntil("Disconnected");
    // The same user at the other server, so the id that the member asks for stays the same.
    RoomGuest& moved = Guest(*us, masterUser);
    moved.rooms.CreateRoom("match", {});
    moved.HearUntil("Joined");
    // The member leaves as well before it asks, so being in the party at that moment is not what
    // lets it find the master.
    member.rooms.LeaveRoom();
    member.HearUntil("Connected");
    AwaitLocation(member, {masterId, true, "match"});
    // Asked at the same server once the member has had its answer, so an empty answer is not
    // merely a late one.
    stranger.rooms.FindFriends({masterId});
    stranger.HearUntil("Friends");
    EXPECT_THAT(stranger.friends, ElementsAre(FriendLocation{masterId}));
}

TEST_F(SharedRoomsTest, ANameIsFreeAgainOnceItsRoomHasClosedOrWasNeverMade) {
    RoomGuest& host = Guest(*eu);
    host.rooms.CreateRoom("closed", {});
    host.HearUntil("Joined");
    host.rooms.LeaveRoom();
    host.HearUntil("Connected");
    // The creator and the two expected friends need three places where there are two, so the room
    // is refused after its name was asked for.
    host.rooms.CreateRoom("refused", {.settings = {.maxPlayers = 2}}, {"friend", "another friend"});
    host.HearUntil("CreateFailed 32765");
    // Its answer follows what the server wrote before.
    host.rooms.FindFriends({"nobody"});
    host.HearUntil("Friends");

    RoomGuest& taker = Guest(*us);
    for (const std::string name : {"closed", "refused"}) {
        taker.rooms.CreateRoom(name, {});
        // "Created" shows that the taker made a new room instead of joining one left under the
        // name.
        EXPECT_THAT(taker.HearUntil("Joined"), ElementsAre("Created", "Joined")) << name;
        taker.rooms.LeaveRoom();
        taker.HearUntil("Connected");
    }
}

TEST_F(SharedRoomsTest, ARandomJoinTakesTheOpenRoomOfAnotherServerOfTheRegionUntilItIsFull) {
    TestServer eu2(database.Options({.region = "eu"}));
    // Three are the fixture's two and `eu2`. Each server must know of the others before it can
    // send a player to them.
    for (const ServerEndpoint& server : {eu->Endpoint(), eu2.Endpoint()}) AwaitServersListed(network, server, 3);
    RoomGuest& host = Guest(*eu);
    // "T" is a lobby property with the value 0 and the room takes 2 players, which is just what
    // joinRandom asks for below.
    host.rooms.CreateRoom(
        "open", {.settings = {.isVisible = true, .maxPlayers = 2, .lobbyProperties = {"T"}}, .properties = {{"T", 0}}});
    host.HearUntil("Joined");
    // Whether the guest is in a room once the answer has come.
    const auto joinRandom = [&](RoomGuest& guest) {
        guest.rooms.JoinRandomRoom({.expectedProperties = {{"T", 0}}, .expectedMaxPlayers = 2});
        // Waits for the state to leave Joining instead of for an event, because success and
        // failure bring different ones and both have to end the wait.
        PollUntil(network, [&] {
            guest.rooms.Poll();
            return guest.rooms.State() != RoomClientState::Joining;
        });
        return guest.rooms.InRoom();
    };

    EXPECT_FALSE(joinRandom(Guest(*us))) << "of another region";
    // The other server may read of the room a little after it was made.
    RoomGuest& seeker = Guest(eu2);
    // A try that fails leaves the seeker connected, so the same guest can simply ask again until
    // the room is known at `eu2`.
    PollUntil(network, [&] { return joinRandom(seeker); });
    host.HearUntil("PlayerJoined 2");
    EXPECT_EQ(*seeker.rooms.CurrentRoom(), *host.rooms.CurrentRoom());

    // The host and the seeker fill both places, so the same request now finds nothing.
    RoomGuest& latecomer = Guest(eu2);
    EXPECT_FALSE(joinRandom(latecomer)) << "the room is full";
    latecomer.HearUntil("RandomFailed 32760");
}

TEST_F(SharedRoomsTest, AFullServerSendsAGameThatWouldMakeARoomToAnotherOfTheRegionAndRefusesItWhenAllAreFull) {
    // A region of its own keeps the fixture's servers, which have room to spare, from taking what
    // these two cannot.
    server::ServerOptions small = database.Options({.region = "jp"});
    small.limits.rooms = 1;
    TestServer first(small);
    TestServer second(small);
    // Four are the fixture's two and these two, which must know of each other before a game can be
    // sent on.
    for (const ServerEndpoint& server : {first.Endpoint(), second.Endpoint()}) AwaitServersListed(network, server, 4);
    RoomGuest& host = Guest(first);
    host.rooms.CreateRoom("first", {});
    host.HearUntil("Joined");

    RoomGuest& movedOn = Guest(first);
    movedOn.rooms.CreateRoom("second", {});
    // The first server already holds its one room, so this one is made at the second. The player
    // hears the same events as if no move had taken place.
    EXPECT_THAT(movedOn.HearUntil("Joined"), ElementsAre("Created", "Joined"));
    // Both are full now, and a room that is there may still be joined.
    RoomGuest& visitor = Guest(first);
    visitor.rooms.JoinOrCreateRoom("second", {});
    EXPECT_THAT(visitor.HearUntil("Joined"), ElementsAre("Joined"));
    movedOn.HearUntil("PlayerJoined 2");
    RoomGuest& rival = Guest(first);
    rival.rooms.CreateRoom("second", {});
    // With the region full, a name that is taken is still answered as taken, 32766, and not as a
    // lack of room, 32762.
    rival.HearUntil("CreateFailed 32766");

    RoomGuest& latecomer = Guest(first);
    latecomer.rooms.CreateRoom("third", {});
    latecomer.HearUntil("CreateFailed 32762");
    EXPECT_FALSE(latecomer.rooms.InRoom());
}

TEST_F(SharedRoomsTest, OneNameJoinedOrCreatedAtBothServersAtOnceIsOneRoom) {
    for (const std::string name : {"meeting", "reunion", "rally"}) {
        RoomGuest& atEu = Guest(*eu);
        RoomGuest& atUs = Guest(*us);
        // Both requests are sent before either answer is awaited, so that the two servers compete
        // for the name. Three names give the race three chances to fall either way.
        atEu.rooms.JoinOrCreateRoom(name, {});
        atUs.rooms.JoinOrCreateRoom(name, {});
        atEu.HearUntil("Joined");
        atUs.HearUntil("Joined");

        // Which server wins is open, so the player with id 1 is taken for the one who came first.
        // Only that one hears the other arrive as player 2.
        RoomGuest& first = atEu.rooms.LocalPlayer().id == 1 ? atEu : atUs;
        first.HearUntil("PlayerJoined 2");
        EXPECT_EQ(*atEu.rooms.CurrentRoom(), *atUs.rooms.CurrentRoom()) << name;
        EXPECT_EQ(atEu.rooms.CurrentRegion(), atUs.rooms.CurrentRegion()) << name;
    }
}

TEST_F(SharedRoomsTest, TheNamesOfAKilledServerCanBeTakenOnceItIsDown) {
    TemporaryFolder folder;
    // A process of its own, since SIGKILL would end the test too if the server ran inside it.
    ServerProgram killed(folder.Root(), {"127.0.0.1", 0}, database.Url());
    // ServerProgram offers no clock, so the guest is given that of `us`.
    RoomGuest& holder = Guest(killed.Endpoint(), us->Time());
    holder.rooms.CreateRoom("keep", {});
    holder.HearUntil("Joined");

    RoomGuest& taker = Guest(*us);
    taker.rooms.CreateRoom("keep", {});
    taker.HearUntil("CreateFailed 32766");

    // SIGKILL cannot be handled, so the server has no chance to give up its name or its presence.
    // Both stay in the database as they were.
    EXPECT_EQ(killed.StopWith(SIGKILL), -SIGKILL);
    // One second beyond the lifetime makes the killed server's last sign of life too old by the
    // clock of `us`.
    us->Time().Skip(server::kPresenceLifetimeSeconds + 1);
    // To the taker's server the skip is also a gap in its own beats, after which it takes nothing from others until
    // they have had the time to beat again.
    taker.rooms.CreateRoom("keep", {});
    EXPECT_THAT(taker.HearUntil("CreateFailed 32762"), ElementsAre("CreateFailed 32762"));
    const auto connection = database.Open({});
    const std::string takerId = server::LoadServerId(us->DataFolder());
    // Watches in the database for the moment when the taker's server may judge others again. The
    // create after it is then made once and has to succeed.
    PollUntil(network, [&] {
        bool judges = false;
        connection->Transact(server::Database::Access::Read, [&] {
            server::Transaction transaction{*connection, us->Time().UtcNow()};
            judges = server::JudgesOthers(transaction, takerId);
        });
        return judges;
    });
    taker.rooms.CreateRoom("keep", {});
    EXPECT_THAT(taker.HearUntil("Joined"), ElementsAre("Created", "Joined"));
}

TEST_F(SharedRoomsTest, ARestartedServerHoldsNoRooms) {
    RoomGuest& host = Guest(*eu);
    // Ten minutes for an absent player, so that the host's place running out cannot be what frees
    // the name.
    host.rooms.CreateRoom("party", {.playerTtlMs = 600'000});
    host.HearUntil("Joined");

    eu->Restart();
    // Its database work comes after the server's first, which forgets what the last run held.
    RegisterForRooms(network, eu->Endpoint());
    RoomGuest& taker = Guest(*us);
    taker.rooms.CreateRoom("party", {});
    EXPECT_THAT(taker.HearUntil("Joined"), ElementsAre("Created", "Joined"));
}

// The newest tick that the relay has sent the link, which keeps asking with inputs until it is at least `least`.
int32_t AwaitTick(Network& network, lockstep::PeerLink& link, int32_t least) {
    // Below any tick, so even a `least` of 0 needs an update that has really arrived.
    int32_t newest = -1;
    PollUntil(network, [&] {
        // Sent in every round, as a datagram may be lost. Until a tick has come the report says 0,
        // not -1.
        link.SendDatagram(lockstep::Encode(lockstep::InputReport{.newestTick = std::max(newest, 0)}));
        // Takes all that is waiting. Messages that are no tick update, or whose ticks do not
        // unpack, are passed over.
        while (const std::optional<Bytes> message = link.Receive()) {
            const auto decoded = lockstep::DecodeRelayMessage(*message);
            const auto* update = decoded ? std::get_if<lockstep::TickUpdate>(&*decoded) : nullptr;
            const auto range = update ? lockstep::UnpackTicks(update->packedTicks) : std::nullopt;
            // Ticks 10 to 14 come as firstTick 10 with five entries: 10 + 5 - 1 = 14. The maximum
            // keeps an older update that arrives late from turning the count back.
            if (range) newest = std::max(newest, range->firstTick + static_cast<int32_t>(range->ticks.size()) - 1);
        }
        return newest >= least;
    });
    return newest;
}

TEST_F(SharedRoomsTest, WhileTheDatabaseIsDownACreateIsToBeTriedAgainAndARunningMatchGoesOn) {
    RoomGuest& master = Guest(*eu);
    RoomGuest& member = Guest(*eu);
    RoomGuest& latecomer = Guest(*eu);
    master.rooms.CreateRoom("match", {});
    master.HearUntil("Joined");
    member.rooms.JoinRoom("match");
    member.HearUntil("Joined");
    // The start key is set, and both players have heard of it, before either opens a link to the
    // match.
    master.rooms.SetRoomProperties({{protocol::kStartKey, true}});
    master.HearUntil("RoomChanged");
    member.HearUntil("RoomChanged");
    std::vector<std::unique_ptr<lockstep::PeerLink>> links;
    for (RoomGuest* player : {&master, &member}) {
        links.push_back(player->rooms.OpenMatchLink());
        links.back()->SendReliable(lockstep::Encode(lockstep::JoinRequest{.seatCount = 2}));
    }
    // Waiting for tick 0 proves that the match runs before the database is taken away.
    const int32_t tickBefore = AwaitTick(network, *links[0], 0);

    std::string name;
    database.Open({})->Query("SELECT current_database()", {}, [&](const server::SqlRow& row) { name = row.Text(0); });
    // PostgreSQL does not let a session forbid connections to the database it is in, so this is
    // done from a connection to another one.
    const auto cluster = server::OpenPostgresDatabase(std::getenv("KORVALEN_TEST_POSTGRES"));
    const auto allowConnections = [&](bool isAllowed) {
        cluster->Execute("ALTER DATABASE " + name + " ALLOW_CONNECTIONS " + (isAllowed ? "true" : "false"));
    };
    // New connections are forbidden before the present ones are cut; the other way round, a server
    // could connect again in between.
    allowConnections(false);
    cluster->Query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = $1", {name},
                   [](const server::SqlRow&) {});

    latecomer.rooms.CreateRoom("another", {});
    EXPECT_THAT(latecomer.HearUntil("CreateFailed 32762"), ElementsAre("CreateFailed 32762"));
    // Who is whose friend cannot be told meanwhile, so nobody is.
    latecomer.rooms.FindFriends({master.rooms.LocalPlayer().userId, "nobody"});
    latecomer.HearUntil("Friends");
    EXPECT_FALSE(latecomer.friends.at(0).isOnline);
    // Both links must get 60 ticks further while the database is still closed, which is why
    // connections are allowed again only afterwards.
    AwaitTick(network, *links[0], tickBefore + 60);
    AwaitTick(network, *links[1], tickBefore + 60);
    allowConnections(true);
    PollUntil(network, [&] {
        // A new create is sent only when the last has failed and the player is back in the lobby
        // state, so one under way is not disturbed.
        if (latecomer.rooms.State() == RoomClientState::ConnectedToMaster) latecomer.rooms.CreateRoom("another", {});
        latecomer.rooms.Poll();
        return latecomer.rooms.InRoom();
    });
}

}  // namespace
}  // namespace korvalen

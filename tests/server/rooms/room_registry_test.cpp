/*
 * Covers what the rooms need the whole server for: looking up a room by name, asking the accounts
 * who is whose friend, and sharing the queue of database jobs with logins. Each test starts its
 * own server and registers its accounts there before entering rooms. Answers arrive only while the
 * network is polled, so the tests wait for an expected notice or line instead of a fixed time.
 */
#include <future>
#include <list>
#include <ranges>
#include <thread>

#include <gmock/gmock.h>

#include "protocol/rooms/room_notices.h"
#include "server/rooms/room_guest.h"
#include "server/storage/sqlite_database.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

using namespace protocol::rooms;

// What the client does is meant for the room that it asked for, so nothing may overtake the look-up of its name.
TEST(RoomRegistryTest, CommandsWaitInOrderBehindAnEntryThatIsLookedUp) {
    TestServer server;
    Network network;
    const RoomAuthentication user = RegisterForRooms(network, server.Endpoint());
    ServerConnection connection(network);
    std::vector<size_t> heard;
    // Keeps only the kind of each notice, as its index in the variant, which is enough to check
    // the order.
    connection.On<Notice>([&](const Notice& notice) { heard.push_back(notice.body.index()); });
    connection.Connect(server.Endpoint());

    // All six commands go out without waiting for an answer, so the later ones can arrive while
    // the room of the first entry is still being looked up. Each must be answered once and in this
    // order.
    connection.Send(Command{Hello{user.ticket, "1"}});
    connection.Send(Command{Enter{.mode = EntryMode::JoinOrCreate, .name = "room"}});
    connection.Send(Command{Write{PlayerPropertiesChange{{{"Y", true}}}}});
    connection.Send(Command{Leave{}});
    connection.Send(Command{Enter{.mode = EntryMode::Join, .name = "gone"}});
    connection.Send(Command{FindFriends{{user.userId}}});
    PollUntil(network, [&] { return heard.size() == 6; });

    // The argument serves only to name the type; its default value gives the index to compare
    // with.
    const auto indexOf = []<class Body>(Body) { return Notice{Body{}}.body.index(); };
    EXPECT_THAT(heard, testing::ElementsAre(indexOf(Welcome{}), indexOf(Entered{}), indexOf(Written{}), indexOf(Left{}),
                                            indexOf(EntryRefused{}), indexOf(FriendsFound{})));
}

// User ids are public, and a private room is kept only by its name.
TEST(RoomRegistryTest, AUserIsFoundOnlyByFriendsAndNotByAnUnfriendedPlayerThatTheyHadInvited) {
    using namespace protocol::service;
    TestServer server;
    Network network;
    TestPlayer host(network, server.Endpoint());
    TestPlayer unfriended(network, server.Endpoint());
    TestPlayer befriended(network, server.Endpoint());
    TestPlayer stranger(network, server.Endpoint());
    // The invitation is sent while the two are friends, and the friendship is ended after it. The
    // invited player thus knows the room's name but must no longer find the host.
    host.Befriend(unfriended);
    host.Befriend(befriended);
    ASSERT_EQ(host.Notify(unfriended, kRoomInvite, {{"roomid", "party"}}), 0);
    ASSERT_EQ(host.Send({kDeclineFriendRequest, {unfriended.Id()}}), 0);

    // A list, because each guest is registered with its client as a listener by address, and the
    // returned references must survive later additions.
    std::list<RoomGuest> guests;
    const auto guest = [&](const TestPlayer& player) -> RoomGuest& {
        RoomGuest& added = guests.emplace_back(network, server.Endpoint(), server.Time(),
                                               RoomAuthentication{player.Id(), player.client.LoginTicket()});
        added.Connect();
        return added;
    };
    RoomGuest& hosting = guest(host);
    hosting.rooms.CreateRoom("party", {});
    hosting.HearUntil("Joined");
    RoomGuest& looking = guest(stranger);

    const FriendLocation found{host.Id(), true, "party"};
    const FriendLocation offline{host.Id()};
    const std::tuple<const char*, RoomGuest*, FriendLocation> askers[] = {{"unfriended", &guest(unfriended), offline},
                                                                          {"friend", &guest(befriended), found},
                                                                          {"stranger", &looking, offline}};
    for (const auto& [name, asker, expected] : askers) {
        // The stranger is online throughout, so the second answer shows that being connected is
        // not enough: only the stranger's own search finds that player.
        asker->rooms.FindFriends({host.Id(), stranger.Id()});
        asker->HearUntil("Friends");
        EXPECT_EQ(asker->friends.at(0), expected) << name;
        EXPECT_EQ(asker->friends.at(1).isOnline, asker == &looking) << name;
    }
}

// Each entry and departure is written down for the look-up of friends, behind whatever holds up the database.
TEST(RoomRegistryTest, PlayersWhoComeAndGoFastLeaveRoomInTheQueueForEveryoneElse) {
    TestServer server({.limits = {.waitingJobs = 100, .waitingJobsWhenCrowded = 50}});
    Network network;
    std::list<RoomGuest> guests;
    // One guest keeps the hall open while the other eight come and go.
    for (int count = 0; count < 9; ++count) {
        guests.emplace_back(network, server.Endpoint(), server.Time(), RegisterForRooms(network, server.Endpoint()));
        guests.back().Connect();
    }
    guests.front().rooms.CreateRoom("hall", {});
    guests.front().HearUntil("Joined");
    // The account is registered now, by a temporary player, because the database will be held up
    // when its login is asked for.
    TestPlayer newcomer(network, server.Endpoint(), {}, TestPlayer(network, server.Endpoint()).credentials);

    std::promise<void> release;
    std::promise<void> held;
    // Opens a write transaction on the server's database file and stays in it until released, so
    // that the server's own writes have to wait.
    std::thread holder([&, database = server::OpenSqliteDatabase(server.DataFolder() / "korvalen.sqlite")] {
        database->Transact(server::Database::Access::Write, [&] {
            held.set_value();
            release.get_future().wait();
        });
    });
    // The rounds must not begin before the transaction has started, or their writes could go
    // through unhindered.
    held.get_future().wait();
    // Ten rounds of eight guests make 80 entries and 80 departures. As a job each, these 160 would
    // exceed both limits, 50 and 100, and leave no room for the login.
    for (int round = 0; round < 10; ++round) {
        for (RoomGuest& guest : guests | std::views::drop(1)) {
            guest.rooms.JoinRoom("hall");
            guest.HearUntil("Joined");
            guest.rooms.LeaveRoom();
            // "Connected" comes once the client is ready for the next room, so the next round's
            // JoinRoom is not sent too early.
            guest.HearUntil("Connected");
        }
    }
    Outcome<protocol::Done> login;
    newcomer.client.Authenticate(
        newcomer.credentials, BackendClient::Account::Existing, [&] { login.reply.emplace(); },
        [&](const protocol::Failure& failure) { login.failure = failure; });
    // Lets the held-up writes go on. The thread is joined before polling, so the transaction has
    // ended by the time the login is waited for.
    release.set_value();
    holder.join();
    // A code of 0 means no failure so far, so the wait ends with either outcome and a refusal is
    // reported with its message.
    PollUntil(network, [&] { return login.reply || login.failure.code != 0; });
    EXPECT_EQ(login.failure.code, 0) << login.failure.message;
}

}  // namespace
}  // namespace korvalen

/*
 * Checks that a client which asks one server for a room held by another is sent on to it, and what
 * it reports when that fails. The servers do not really share a database: Vouch writes into one
 * server's database that the other is up and holds the room. All guests register at jp, so kr must
 * accept jp's tickets, which the fixture arranges first. The directories decide which server a
 * guest reaches and record the servers reported lost.
 */
#include <list>

#include <gmock/gmock.h>

#include "server/cluster/server_table.h"
#include "server/host/server_identity.h"
#include "server/rooms/room_guest.h"
#include "server/rooms/room_table.h"
#include "server/storage/sqlite_database.h"
#include "server/test_server.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

// Finds the one server that it is given, if any, in whichever region is asked for, and writes down those that are
// reported lost.
class TestDirectory final : public ServerDirectory {
public:
    explicit TestDirectory(std::optional<ServerEndpoint> found) : server(std::move(found)) {}

    // Throws if the directory was given no server.
    const ServerEndpoint& Current() const override { return server.value(); }
    std::optional<protocol::ServerEntry> Find(Region region) const override {
        if (!server) return std::nullopt;
        // Repeats the region that was asked for, whatever the server's own is. A test can thereby
        // send a guest to the wrong region.
        return protocol::ServerEntry{region, server->address, server->fingerprint};
    }
    void ReportLost(const ServerEndpoint& lost) override { losses.push_back(lost.address); }

    std::optional<ServerEndpoint> server;
    std::vector<protocol::HostAndPort> losses;
};

std::unique_ptr<server::Database> DatabaseOf(const TestServer& server) {
    return server::OpenSqliteDatabase(server.DataFolder() / "korvalen.sqlite");
}

// Two servers with a database each, which a test has vouch for rooms of the other, as servers that share a database
// do. They share the key of their tickets too.
class RoomMovesTest : public testing::Test {
protected:
    RoomMovesTest() {
        Bytes key;
        DatabaseOf(jp)->Query("SELECT value FROM shared_keys WHERE name = 'tickets'", {},
                              [&](const server::SqlRow& row) { key = row.Blob(0); });
        // Restarted around the change so that kr comes up with jp's key. The directory atKr took
        // its endpoint before this body runs, so kr must return at the same address.
        kr.Stop();
        DatabaseOf(kr)->Execute("UPDATE shared_keys SET value = $1 WHERE name = 'tickets'", {key});
        kr.Start();
    }

    // The server sends whoever asks for the room to the holder, which it takes to be up for longer than a test lasts.
    void Vouch(const TestServer& server, const TestServer& holder, const std::string& room) const {
        const auto database = DatabaseOf(server);
        const std::string holderId = server::LoadServerId(holder.DataFolder());
        // Only jp and kr are expected as holders; anything but jp is entered as kr.
        const protocol::ServerEntry entry{&holder == &jp ? Region::Jp : Region::Kr, holder.Endpoint().address,
                                          holder.Endpoint().fingerprint};
        database->Transact(server::Database::Access::Write, [&] {
            // The beat is dated ten minutes ahead, because the holder itself never beats in this
            // database.
            server::Transaction transaction{*database, SystemClock().UtcNow().AddSeconds(600)};
            server::BeatServer(transaction, {holderId, entry});
            server::ClaimRoom(transaction, holderId, {"1", room});
        });
    }

    RoomGuest& Guest(ServerDirectory& servers) {
        return guests.emplace_back(network, servers, jp.Time(), RegisterForRooms(network, jp.Endpoint()));
    }

    // In the room "party" at kr, which jp has been told of.
    RoomGuest& HostPartyAtKr() {
        // The host becomes player 1, so guests who follow count from 2.
        RoomGuest& host = Guest(atKr);
        host.Connect();
        host.rooms.CreateRoom("party", {});
        host.HearUntil("Joined");
        Vouch(jp, kr, "party");
        return host;
    }

    TestServer jp{{.region = "jp"}};
    TestServer kr{{.region = "kr"}};
    Network network;
    TestDirectory directory{jp.Endpoint()};
    TestDirectory atKr{kr.Endpoint()};
    FixedServerDirectory withoutRegions{jp.Endpoint()};
    std::list<RoomGuest> guests;
};

TEST_F(RoomMovesTest, APlayerFollowsTheRoomToItsServerAndHearsOnlyHowTheEntryEnded) {
    RoomGuest& host = HostPartyAtKr();

    const std::function<bool(RoomClient&)> entries[] = {
        [](RoomClient& rooms) { return rooms.JoinRoom("party"); },
        [](RoomClient& rooms) { return rooms.JoinOrCreateRoom("party", {}); },
    };
    // Each guest stays in the room, so the second pass enters as player 3.
    for (const auto& enter : entries) {
        RoomGuest& guest = Guest(directory);
        guest.Connect();
        EXPECT_EQ(guest.rooms.CurrentRegion(), Region::Jp);
        enter(guest.rooms);
        // The move itself is not heard. A "Created" here would mean that jp had opened a room of
        // its own under that name.
        EXPECT_THAT(guest.HearUntil("Joined"), ElementsAre("Joined"));
        EXPECT_EQ(guest.rooms.CurrentRegion(), Region::Kr);
        EXPECT_EQ(guest.rooms.CurrentRoom()->name, "party");
    }
    EXPECT_THAT(host.HearUntil("PlayerJoined 3"), ElementsAre("PlayerJoined 2", "PlayerJoined 3"));
    RoomGuest& latest = guests.back();
    EXPECT_EQ(*latest.rooms.CurrentRoom(), *host.rooms.CurrentRoom());

    latest.rooms.LeaveRoom();
    latest.HearUntil("Connected");
    host.HearUntil("PlayerLeft 3");
    // Being sent on to another server does not count as losing the first.
    EXPECT_TRUE(directory.losses.empty());
}

// The region of a room's name need not be the region of the server that the game first reaches.
TEST_F(RoomMovesTest, AServerWhoseRegionIsNotKnownIsAskedForNoneAndSendsTheEntryOnAndAWrongRegionIsRefused) {
    HostPartyAtKr();

    RoomGuest& guest = Guest(withoutRegions);
    ASSERT_TRUE(guest.rooms.Connect("1", Region::Kr));
    EXPECT_THAT(guest.HearUntil("Connected"), ElementsAre("Connected"));
    // The client takes the region from the server that answered, not from its own request.
    EXPECT_EQ(guest.rooms.CurrentRegion(), Region::Jp);
    guest.rooms.JoinRoom("party");
    EXPECT_THAT(guest.HearUntil("Joined"), ElementsAre("Joined"));
    EXPECT_EQ(guest.rooms.CurrentRegion(), Region::Kr);

    // This directory passes jp off as a server of the region Kr, and jp refuses the guest.
    RoomGuest& misled = Guest(directory);
    ASSERT_TRUE(misled.rooms.Connect("1", Region::Kr));
    EXPECT_THAT(misled.HearUntil("Disconnected"), ElementsAre("ConnectFailed 32756", "Disconnected"));
}

TEST_F(RoomMovesTest, AnEntryThatIsMovedTooOftenFailsWhereItGotTo) {
    // Each server names the other as the holder, so the entry would go back and forth for ever
    // without a limit.
    Vouch(jp, kr, "loop");
    Vouch(kr, jp, "loop");
    RoomGuest& guest = Guest(directory);
    guest.Connect();
    guest.rooms.JoinOrCreateRoom("loop", {});
    EXPECT_THAT(guest.HearUntil("JoinFailed 32758"), ElementsAre("JoinFailed 32758"));
    // An odd number of moves ends at the server where the entry did not start: three, for
    // instance, would go from jp to kr, to jp, to kr. The next expectation depends on it.
    static_assert(RoomClient::kMostMoves % 2 == 1);
    EXPECT_EQ(guest.rooms.CurrentRegion(), Region::Kr);

    // The failed entry leaves the client connected and able to open a room where it stands.
    guest.rooms.CreateRoom("fresh", {});
    EXPECT_THAT(guest.HearUntil("Joined"), ElementsAre("Created", "Joined"));
}

TEST_F(RoomMovesTest, AServerThatCannotBeReachedOrIsLostIsReported) {
    TestDirectory nowhere{std::nullopt};
    RoomGuest& stranded = Guest(nowhere);
    ASSERT_TRUE(stranded.rooms.Connect("1", Region::Sa));
    EXPECT_THAT(stranded.HearUntil("Disconnected"), ElementsAre("ConnectFailed 32756", "Disconnected"));

    Vouch(jp, kr, "party");
    // Stopped after the vouching, so that jp still sends the guest to a server that no longer
    // answers.
    kr.Stop();
    RoomGuest& guest = Guest(directory);
    guest.Connect();
    guest.rooms.JoinRoom("party");
    EXPECT_THAT(guest.HearUntil("Disconnected"), ElementsAre("Lost 1023", "Disconnected"));

    guest.Connect();
    // This time the server goes away under a guest that has already connected to it, which gives
    // another cause than a server that cannot be reached.
    jp.Stop();
    EXPECT_THAT(guest.HearUntil("Disconnected"), ElementsAre("Lost 1026", "Disconnected"));
    ASSERT_TRUE(guest.rooms.Connect("1", Region::None));
    EXPECT_THAT(guest.HearUntil("Disconnected"), ElementsAre("ConnectFailed 1023", "Disconnected"));

    // With no server found there is none to report.
    EXPECT_TRUE(nowhere.losses.empty());
    // In order: kr, which the move could not reach, jp, which was lost while connected, and jp
    // again, which could not be reached anew.
    EXPECT_THAT(directory.losses, ElementsAre(kr.Endpoint().address, jp.Endpoint().address, jp.Endpoint().address));
}

}  // namespace
}  // namespace korvalen

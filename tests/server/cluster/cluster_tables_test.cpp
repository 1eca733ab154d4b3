/*
 * Tests the tables through which several servers share one database: who is up, who is online
 * where, mail between servers, claimed rooms and room offers. Servers are mere IDs here; the
 * fixture's At runs work in a transaction at a chosen second, so beats, gaps and expiry need no
 * waiting. A rule that runs through the tests is that a server may act on another's silence after
 * a run of punctual beats of its own, which is why many begin with a series of beats. The last
 * test uses threads and PostgreSQL to check that logins elsewhere force no reruns.
 */
#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/rooms/properties.h"
#include "protocol/wire/codec.h"
#include "server/cluster/mail.h"
#include "server/cluster/server_table.h"
#include "server/host/refusal.h"
#include "server/players/player_table.h"
#include "server/rooms/room_table.h"
#include "server/social/friendships.h"
#include "server/social/presence_table.h"
#include "server/storage/schema.h"
#include "server/test_database.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using protocol::Region;
using protocol::ServerEntry;
using server::Letter;
using server::Transaction;

// How long a server counts as up after its last beat. The tests step one second past it to make a
// server go down.
constexpr double kLifetime = server::kPresenceLifetimeSeconds;

class ClusterTables : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        // Has to come before the database is opened, which an absent PostgreSQL would not allow.
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
        connection = database.Open(folder.Root());
        server::UpgradeSchema(*connection);
    }

    // Some seconds after the start of the test.
    template <class Work>
    auto At(double seconds, Work work) {
        // Counts from a fixed date, so results do not depend on the real clock. Negative seconds
        // are fine and serve for beats that are already too old at 0.
        Transaction transaction{*connection, DateTime::FromCalendar({2030, 1, 1}).AddSeconds(seconds)};
        using Result = std::invoke_result_t<Work, Transaction&>;
        // A void result cannot be held in a variable, so such work gets a branch of its own. Other
        // results are default-constructed and then assigned inside the transaction.
        if constexpr (std::is_void_v<Result>) {
            connection->Transact(server::Database::Access::Write, [&] { work(transaction); });
        } else {
            Result result;
            connection->Transact(server::Database::Access::Write, [&] { result = work(transaction); });
            return result;
        }
    }

    void Beat(double seconds, const server::ServerRecord& server) {
        At(seconds, [&](Transaction& transaction) { BeatServer(transaction, server); });
    }

    // Joins the table name into the SQL text, as names cannot be bound as parameters.
    int64_t Count(const std::string& table) { return connection->QueryNumber("SELECT COUNT(*) FROM " + table).value(); }
    int64_t CountOf(const std::string& table, const std::string& server) {
        return connection->QueryNumber("SELECT COUNT(*) FROM " + table + " WHERE server_id = $1", {server}).value();
    }

    // The connection is declared last, so it closes before the database and the folder go.
    TemporaryFolder folder;
    TestDatabase database{GetParam()};
    std::unique_ptr<server::Database> connection;
};

INSTANTIATE_TEST_SUITE_P(, ClusterTables, EachEngine(), EngineName);

TEST_P(ClusterTables, AServerIsUpWhileItBeatsGoesDownWithoutAndIsForgottenAfterAnHour) {
    const server::ServerRecord first{"b-first", {Region::Us, {"first.example.org", 7420}, "ab01"}};
    const server::ServerRecord second{"a-second", {Region::Jp, {"::1", 7421}, ""}};
    Beat(0, first);
    Beat(0, second);
    const auto up = [&](double seconds) { return At(seconds, server::ServersUp); };
    const auto find = [&](double seconds, const std::string& id) {
        return At(seconds, [&](Transaction& transaction) { return FindServerUp(transaction, id); });
    };
    // The limit is inclusive: after exactly kLifetime seconds both are still up. The list is not
    // in the order of the beats, as the second server comes first.
    EXPECT_EQ(up(kLifetime), (std::vector{second.entry, first.entry}));
    EXPECT_EQ(find(kLifetime, first.id), first.entry);
    EXPECT_EQ(find(0, "unknown"), std::nullopt);

    // Only the first server beats again, so one second later the second is down.
    Beat(kLifetime, first);
    EXPECT_EQ(up(kLifetime + 1), std::vector{first.entry});
    EXPECT_EQ(find(kLifetime + 1, second.id), std::nullopt);
    // A server that is down keeps its row for a while; it is just no longer found.
    EXPECT_EQ(Count("servers"), 2);

    // The second server has now been silent for 3601 s, and the beat of the first deletes its row.
    Beat(3601, first);
    EXPECT_EQ(Count("servers"), 1);
    // Removal takes effect at once, although the server beat in this very second.
    At(3601, [&](Transaction& transaction) { RemoveServer(transaction, first.id); });
    EXPECT_EQ(up(3601), std::vector<ServerEntry>());
}

TEST_P(ClusterTables, LettersGoToTheServerWhereTheirReceiverIsOnlineAndComeOutThereInOrderWhileFresh) {
    const auto player = [&] {
        return At(0, [](Transaction& transaction) { return CreatePlayer(transaction, server::Realm::Live).id; });
    };
    const protocol::UserId here = player(), there = player(), atDead = player(), offline = player();
    // Too old by one second at time 0, so "dead" is down from the start.
    Beat(-kLifetime - 1, {"dead", {}});
    // Regular beats entitle "here" to treat "dead" as down. The end of this test shows what
    // happens without them.
    for (const double seconds : {-10, -5, 0}) Beat(seconds, {"here", {}});
    Beat(0, {"there", {}});
    At(0, [&](Transaction& transaction) {
        MarkOnline(transaction, "here", here);
        MarkOnline(transaction, "there", there);
        MarkOnline(transaction, "dead", atDead);
    });

    // Each letter has a one-byte frame, by which the checks below recognise it: 1 and 5 are for
    // "there", 3 is for the dead server and 4 for someone online nowhere.
    const std::vector<Letter> letters = {{there, {1}}, {here, {2}}, {atDead, {3}}, {offline, {4}}, {there, {5}}};
    // Returns the letters that SendAway hands back for delivery at "here", which are all five.
    const auto send = [&](double seconds) {
        return At(seconds, [&](Transaction& transaction) { return SendAway(transaction, "here", letters); });
    };
    const auto take = [&](double seconds, const std::string& server) {
        return At(seconds, [&](Transaction& transaction) { return TakeMail(transaction, server); });
    };
    using testing::ElementsAre;
    using testing::Field;
    const auto frame = [](Bytes bytes) { return Field(&Letter::frame, bytes); };
    // The courier here drops those for users who are not here.
    EXPECT_THAT(send(1), ElementsAre(frame({1}), frame({2}), frame({3}), frame({4}), frame({5})));
    EXPECT_THAT(take(2, "there"), ElementsAre(frame({1}), frame({5})));
    // Taking the mail removes it.
    EXPECT_THAT(take(2, "there"), ElementsAre());
    // Nothing was stored for a server that is down, so letter 3 is not waiting there.
    EXPECT_THAT(take(2, "dead"), ElementsAre());

    send(3);
    // Mail older than its lifetime is not delivered, even if it is still in the table.
    EXPECT_THAT(take(3 + server::kMailLifetimeSeconds + 1, "there"), ElementsAre());
    send(3);
    // The sender's own beat clears out old mail, so letters to servers that do not fetch them
    // cannot pile up.
    Beat(3 + server::kMailLifetimeSeconds + 1, {"here", {}});
    EXPECT_EQ(Count("mail"), 0);

    // After a gap in its own beats, the sender cannot tell a server that is down from one that is yet to beat.
    send(3 + server::kMailLifetimeSeconds + 20);
    // Letter 3 is now stored for "dead", in contrast to the first round.
    EXPECT_THAT(take(3 + server::kMailLifetimeSeconds + 20, "dead"), ElementsAre(frame({3})));
}

// Bob plays at two servers at once, as a game does that has moved on before the first server has missed it.
TEST_P(ClusterTables, AUserAtTwoServersIsOnlineUntilTheLastLetsGoAndHasEachLetterAtEachOnce) {
    const auto [ann, bob] = At(0, [](Transaction& transaction) {
        const server::User one = CreatePlayer(transaction, server::Realm::Live);
        const server::User other = CreatePlayer(transaction, server::Realm::Live);
        RequestFriendship(transaction, one, other.id);
        AcceptFriendship(transaction, other, one.id);
        return std::pair(one.id, other.id);
    });
    // Server "c" has no users; it serves below as a sender where bob is not online.
    for (const char* server : {"a", "b", "c"}) Beat(0, {server, {}});
    // The receivers of the letters that the work writes, here all about Bob.
    const auto receiversAt = [&](double seconds, auto work) {
        return At(seconds, [&](Transaction& transaction) {
            work(transaction);
            std::vector<protocol::UserId> receivers;
            // Work leaves its letters in the transaction, so they can be inspected here without
            // being sent.
            for (const Letter& letter : transaction.letters) receivers.push_back(letter.receiver);
            return receivers;
        });
    };
    const auto loadBob = [&](double seconds) {
        return At(seconds, [&](Transaction& transaction) {
            return FindPlayer(transaction.database, server::Realm::Live, bob).value();
        });
    };
    const std::vector<protocol::UserId> toAnn{ann}, toNobody;

    // Ann has to be online to be told of bob.
    At(0, [&](Transaction& transaction) { MarkOnline(transaction, "a", ann); });
    EXPECT_EQ(receiversAt(1, [&](Transaction& transaction) { MarkOnline(transaction, "a", bob); }), toAnn);
    // Bob was online already, so appearing at a second server is no news.
    EXPECT_EQ(receiversAt(2, [&](Transaction& transaction) { MarkOnline(transaction, "b", bob); }), toNobody);
    EXPECT_TRUE(loadBob(2).online);
    // Bob has two rows of presence by now but must be listed once, so the two players make 2 and
    // not 3.
    EXPECT_EQ(At(2,
                 [](Transaction& transaction) {
                     return LoadBestPlayers(transaction.database, server::Realm::Live, 10).size();
                 }),
              2u);

    const auto take = [&](const std::string& server) {
        return At(3, [&](Transaction& transaction) { return TakeMail(transaction, server); }).size();
    };
    // From "c", which does not have bob, a copy goes to each server where he is.
    At(3, [&](Transaction& transaction) { SendAway(transaction, "c", {{bob, {1}}}); });
    EXPECT_EQ((std::vector{take("a"), take("b")}), (std::vector<size_t>{1, 1}));
    // From "a", a copy goes to "b" alone; delivery at "a" is left to the sender itself, and a
    // letter in its mail would arrive twice.
    At(3, [&](Transaction& transaction) { SendAway(transaction, "a", {{bob, {2}}}); });
    EXPECT_EQ((std::vector{take("a"), take("b")}), (std::vector<size_t>{0, 1}));

    EXPECT_EQ(receiversAt(4, [&](Transaction& transaction) { MarkOffline(transaction, "a", bob); }), toNobody);
    EXPECT_TRUE(loadBob(4).online);
    // Renewing with an empty set ends the presence of those still recorded at "b". That was bob's
    // last, so ann is told.
    EXPECT_EQ(receiversAt(5, [&](Transaction& transaction) { RenewPresence(transaction, "b", {}); }), toAnn);
    const protocol::PlayerObject gone = loadBob(6);
    EXPECT_FALSE(gone.online);
    // The time of the transaction that ended the last presence, 5, and not the time of this load,
    // 6.
    EXPECT_EQ(gone.lastSeen.ticks, DateTime::FromCalendar({2030, 1, 1}).AddSeconds(5).ticks);
}

// A and B beat steadily until the database is away for 20 s. B is back first, then A, which later stops for good.
TEST_P(ClusterTables, AServerTakesNothingFromAnotherUntilItsOwnBeatsHaveComeOnTimeForAWhile) {
    const server::ServerRecord a{"a", {Region::Eu, {"a.example.org", 7420}, "aa"}};
    const server::ServerRecord b{"b", {Region::Us, {"b.example.org", 7420}, "bb"}};
    // A room is known by version and name together, here version "1".
    const server::RoomName party{"1", "party"};
    const protocol::UserId player =
        At(0, [](Transaction& transaction) { return CreatePlayer(transaction, server::Realm::Live).id; });
    // Both beat every 5 s until 10, and the next beat comes at 30: a gap of 20 s for B.
    for (const double seconds : {0, 5, 10}) {
        Beat(seconds, a);
        Beat(seconds, b);
    }
    At(10, [&](Transaction& transaction) {
        // An empty result means that the claim succeeded; otherwise the entry of the server that
        // has the room is returned.
        EXPECT_EQ(ClaimRoom(transaction, a.id, party), std::nullopt);
        PlaceRoomUser(transaction, a.id, player, {party.version, party.name});
        MarkOnline(transaction, a.id, player);
    });
    const auto claimAtB = [&](double seconds) {
        return At(seconds, [&](Transaction& transaction) { return ClaimRoom(transaction, b.id, party); });
    };
    // Performs the steps of a renewal for a server without rooms or users, including the one that
    // lets go of users at servers that are down.
    const auto renewAtB = [&](double seconds) {
        At(seconds, [&](Transaction& transaction) {
            RenewRoomTables(transaction, b.id, {});
            RenewPresence(transaction, b.id, {});
            LetGoAtServersDown(transaction, b.id, {}, 10);
        });
    };
    // One row each for the room, its user and the presence, so one comparison shows whether B has
    // taken anything from A.
    const auto rowsOfA = [&] {
        return std::tuple(CountOf("rooms", a.id), CountOf("room_users", a.id), CountOf("presence", a.id));
    };

    Beat(30, b);
    // B has just come through a gap of its own and cannot tell whether A is down or merely late,
    // so it refuses rather than take the room.
    EXPECT_THROW(claimAtB(30), server::Refusal);
    renewAtB(30);
    // Renewing has to hold back for the same reason.
    EXPECT_EQ(rowsOfA(), std::tuple(1, 1, 1));

    for (const double seconds : {31, 36}) Beat(seconds, a);
    for (const double seconds : {35, 40}) Beat(seconds, b);
    // A beats again, so B is told where the room is and the claim changes nothing.
    EXPECT_EQ(claimAtB(40), a.entry);
    renewAtB(40);
    EXPECT_EQ(rowsOfA(), std::tuple(1, 1, 1));

    // B keeps beating every 5 s, while A's last beat was at 36 and is 19 s old at 55.
    for (const double seconds : {45, 50, 55}) Beat(seconds, b);
    // A is down and B's own beats have been on time for long enough, so the room passes to B.
    EXPECT_EQ(claimAtB(55), std::nullopt);
    renewAtB(55);
    // The rest of what A held is cleared by the renewal.
    EXPECT_EQ(rowsOfA(), std::tuple(0, 0, 0));
}

// Five players were at a server that died; one of them has come here since.
TEST_P(ClusterTables, TheUsersOfAServerThatIsDownGoOfflineInTurnsBarThoseWhoAreHere) {
    std::vector<protocol::UserId> players;
    At(0, [&](Transaction& transaction) {
        // A friend of all five, online at "here", to whom the notices of their going offline are
        // addressed.
        const server::User friendHere = CreatePlayer(transaction, server::Realm::Live);
        MarkOnline(transaction, "here", friendHere.id);
        for (int index = 0; index < 5; ++index) {
            players.push_back(CreatePlayer(transaction, server::Realm::Live).id);
            RequestFriendship(transaction, friendHere, players.back());
            // The user is put together from realm and ID, as the list keeps just the IDs.
            AcceptFriendship(transaction, {server::Realm::Live, players.back()}, friendHere.id);
            MarkOnline(transaction, "dead", players.back());
        }
    });
    Beat(-kLifetime - 1, {"dead", {}});
    for (const double seconds : {-10, -5, 0}) Beat(seconds, {"here", {}});
    // The first player is connected here, but still has a presence row at the dead server alone.
    const std::set<protocol::UserId> here{players[0]};
    std::vector<bool> areLeft;
    size_t told = 0;
    for (int turn = 0; turn < 3; ++turn) {
        At(1, [&](Transaction& transaction) {
            // Lets go of at most two users a turn and returns whether some are left. Five users
            // take 2, 2 and 1, hence true, true, false.
            areLeft.push_back(LetGoAtServersDown(transaction, "here", here, 2));
            told += transaction.letters.size();
        });
    }
    EXPECT_EQ(areLeft, (std::vector{true, true, false}));
    // Four notices for five users, because the one who is here has not gone offline.
    EXPECT_EQ(told, 4u);
    EXPECT_EQ(CountOf("presence", "dead"), 0);
    // The friend and the first player. The latter had no row here before, so letting go has also
    // recorded where that player is now.
    EXPECT_EQ(CountOf("presence", "here"), 2);
    const auto isOnline = [&](const protocol::UserId& user) {
        return At(1, [&](Transaction& transaction) {
            return FindPlayer(transaction.database, server::Realm::Live, user).value().online;
        });
    };
    EXPECT_TRUE(isOnline(players[0]));
    EXPECT_FALSE(isOnline(players[4]));
}

TEST_P(ClusterTables, FriendsAreFoundInTheRoomsOfOtherServersThatAreUpAndHaveTheirVersion) {
    for (const char* server : {"here", "there"}) Beat(0, {server, {}});
    Beat(-kLifetime - 1, {"dead", {}});
    std::set<protocol::UserId> asked;
    // 60 unknown IDs besides the five below check that a long list of friends is handled and that
    // unknown ones are simply left out.
    for (int index = 0; index < 60; ++index) asked.insert(fmt::format("unknown{}", index));
    At(0, [&](Transaction& transaction) {
        // User, server, then version and room. Apart from the first two, each place fails on one
        // count: another version, a server that is down, or the asking server itself.
        const std::tuple<const char*, const char*, server::RoomUser> places[] = {
            {"inRoom", "there", {"1", "party"}}, {"outside", "there", {"1", ""}},    {"older", "there", {"0", "party"}},
            {"atDead", "dead", {"1", "party"}},  {"atHere", "here", {"1", "party"}},
        };
        for (const auto& [user, server, place] : places) {
            PlaceRoomUser(transaction, server, user, place);
            asked.insert(user);
        }
    });
    const auto found =
        At(1, [&](Transaction& transaction) { return FindRoomUsersElsewhere(transaction, "here", asked, "1"); });
    // A user outside a room is found too, with an empty room name, which differs from not being
    // found.
    EXPECT_EQ(found, (std::map<protocol::UserId, std::string>{{"inRoom", "party"}, {"outside", ""}}));
}

// Rooms offered one second apart, in the order listed; the random joins come from "here", in Europe.
TEST_P(ClusterTables, ARandomJoinIsOfferedTheOldestRoomOnItsTermsWithPlacesEnoughAtAnotherServerOfTheRegion) {
    // Two sets of terms that differ in one property. The offers and wishes below are matched on
    // these encoded bytes.
    const Bytes quick = protocol::Encode(protocol::Properties{{"T", 0}, {"S", false}});
    const Bytes party = protocol::Encode(protocol::Properties{{"T", 1}, {"S", false}});
    for (const char* server : {"here", "there", "also"}) Beat(0, {server, {Region::Eu, {server, 7420}, ""}});
    Beat(0, {"far", {Region::Us, {"far", 7420}, ""}});
    Beat(-kLifetime - 1, {"dead", {Region::Eu, {"dead", 7420}, ""}});
    // An offer gives the room's size, its free places and its terms. The first three rooms are the
    // oldest but must not be chosen: their server is down, is the asking one, or lies in another
    // region. If one of those conditions were not applied, its room would win by age.
    const std::tuple<const char*, const char*, server::RoomOffer> offers[] = {
        {"atDead", "dead", {6, 5, quick}},  {"atHere", "here", {6, 5, quick}}, {"far", "far", {6, 5, quick}},
        {"oldest", "there", {6, 1, quick}}, {"small", "also", {4, 3, quick}},  {"party", "also", {6, 5, party}},
        {"roomy", "there", {6, 4, quick}},  {"newest", "also", {6, 5, quick}},
    };
    double seconds = 0;
    for (const auto& [room, server, offer] : offers) {
        // The time moves on by a second with each offer, from 1 to 8, so no two rooms are equally
        // old.
        At(++seconds, [&](Transaction& transaction) { OfferRoom(transaction, server, {"1", room}, offer); });
    }
    // Answers as room@host, or "none", so that a case fits on one line and a failure reads easily.
    const auto find = [&](const std::string& version, const server::RoomWish& wish) -> std::string {
        const auto found = At(10, [&](Transaction& transaction) {
            return FindOfferedRoom(transaction, "here", Region::Eu, version, wish);
        });
        return found ? found->name + "@" + found->server.address.host : "none";
    };
    // A wish gives the terms, the room's size, with 0 for any, and the places needed. For a party
    // of 2, "oldest" with its 1 free place is passed over and "roomy" with 4 is next in age.
    const std::tuple<const char*, std::string, server::RoomWish, std::string> cases[] = {
        {"the oldest with a place", "1", {quick, 6, 1}, "oldest@there"},
        {"of any size", "1", {quick, 0, 1}, "oldest@there"},
        {"with room for a party", "1", {quick, 6, 2}, "roomy@there"},
        {"too many for any elsewhere", "1", {quick, 6, 6}, "none"},
        {"another size", "1", {quick, 4, 1}, "small@also"},
        {"other terms", "1", {party, 6, 1}, "party@also"},
        {"no such terms", "1", {protocol::Encode(protocol::Properties{}), 0, 1}, "none"},
        {"another version", "2", {quick, 6, 1}, "none"},
    };
    for (const auto& [what, version, wish, expected] : cases) EXPECT_EQ(find(version, wish), expected) << what;

    // An offer that changes keeps its age; one withdrawn, or of a room released, is gone.
    At(11, [&](Transaction& transaction) {
        // Now 2 places are free in "oldest". Had the change renewed its age, "roomy", offered at
        // 7, would be found instead.
        OfferRoom(transaction, "there", {"1", "oldest"}, server::RoomOffer{6, 2, quick});
    });
    EXPECT_EQ(find("1", {quick, 6, 2}), "oldest@there");
    At(11, [&](Transaction& transaction) { OfferRoom(transaction, "there", {"1", "oldest"}, std::nullopt); });
    At(11, [&](Transaction& transaction) { ReleaseRoom(transaction, "there", {"1", "roomy"}); });
    // With "oldest" withdrawn and "roomy" released, "newest" is the remaining room of size 6 on
    // these terms.
    EXPECT_EQ(find("1", {quick, 6, 1}), "newest@also");

    // A renewal keeps what the server offers, and forgets the offers of servers that are down.
    for (const double beat : {5, 10}) Beat(beat, {"also", {Region::Eu, {"also", 7420}, ""}});
    At(11, [&](Transaction& transaction) {
        // Names "party" alone, so the other offers of "also", among them "newest", are dropped.
        RenewRoomTables(transaction, "also", {.offers = {{{"1", "party"}, {6, 5, party}}}});
    });
    EXPECT_EQ(find("1", {quick, 6, 1}), "none");
    EXPECT_EQ(find("1", {party, 6, 1}), "party@also");
    EXPECT_EQ(CountOf("room_offers", "dead"), 0);
}

TEST_P(ClusterTables, AFullServerSendsGamesOnlyToAnotherOfItsRegionThatIsUpAndHasSaidItHasRoom) {
    // The third part of the record begins with an ID of the server's run, by which a restart is
    // told apart from a further beat.
    const server::ServerRecord here{"here", {Region::Eu, {"here", 7420}, ""}, {"run", {}, ""}};
    const server::ServerRecord there{"there", {Region::Eu, {"there", 7420}, ""}, {"run", {}, ""}};
    Beat(0, here);
    Beat(0, there);
    // This server and the next would be wrong answers: one is in another region, the other is
    // down.
    Beat(0, {"far", {Region::Us, {"far", 7420}, ""}});
    Beat(-kLifetime - 1, {"dead", {Region::Eu, {"dead", 7420}, ""}});
    const auto find = [&](double seconds) {
        const auto found =
            At(seconds, [&](Transaction& transaction) { return FindServerWithRoom(transaction, here.id, Region::Eu); });
        return found ? found->address.host : "none";
    };
    const auto mark = [&](const std::string& server, bool isFull) {
        At(1, [&](Transaction& transaction) { MarkServerFull(transaction, server, isFull); });
    };
    EXPECT_EQ(find(1), "there");
    mark(there.id, true);
    EXPECT_EQ(find(1), "none") << "full";
    // Same run as before, so the mark that the server is full survives the beat.
    Beat(5, there);
    EXPECT_EQ(find(6), "none") << "its beats keep what it said";
    mark(there.id, false);
    EXPECT_EQ(find(6), "there");

    mark(there.id, true);
    // A new run clears the mark, since what the earlier run said of its load no longer applies.
    Beat(10, {there.id, there.entry, {"another run", {}, ""}});
    EXPECT_EQ(find(11), "there") << "a restarted server has room";
    // The last beat was at 10, so this is one second past its lifetime.
    EXPECT_EQ(find(10 + kLifetime + 1), "none") << "down";
}

// On PostgreSQL, where work that meets another connection's is run again.
TEST(ClusterLoad, LoginsAtOneServerMakeNoneOfAnothersBeatsOrRenewalsRunAgain) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    // Two connections, because a conflict needs two transactions at the same time. Once the thread
    // below has started, "elsewhere" belongs to it alone.
    const auto here = database.Open({});
    const auto elsewhere = database.Open({});
    server::UpgradeSchema(*here);
    // Returns how many times the work ran.
    const auto run = [](server::Database& connection, server::Database::Access access, double seconds, auto work) {
        int attempts = 0;
        connection.Transact(access, [&] {
            // Counted inside the work, which Transact calls again after a conflict. The
            // Transaction is also made anew there, so a rerun does not start with the letters of
            // the failed attempt.
            ++attempts;
            Transaction transaction{connection, DateTime::FromCalendar({2030, 1, 1}).AddSeconds(seconds)};
            work(transaction);
        });
        return attempts;
    };
    using Access = server::Database::Access;

    // Each player here has a friend there.
    constexpr int kPairs = 200;
    std::set<protocol::UserId> atHere;
    std::vector<protocol::UserId> atElsewhere;
    run(*here, Access::Write, 0, [&](Transaction& transaction) {
        for (int pair = 0; pair < kPairs; ++pair) {
            const server::User one = CreatePlayer(transaction, server::Realm::Live);
            const server::User other = CreatePlayer(transaction, server::Realm::Live);
            RequestFriendship(transaction, one, other.id);
            AcceptFriendship(transaction, other, one.id);
            atHere.insert(one.id);
            atElsewhere.push_back(other.id);
        }
    });
    const server::ServerRecord record{"here", {}};
    // A beat followed by a read of the servers that are up, in one transaction, so the read can
    // conflict as well as the write.
    const auto beat = [&](Transaction& transaction) {
        BeatServer(transaction, record);
        server::ServersUp(transaction);
    };
    const auto renew = [&](Transaction& transaction) { RenewPresence(transaction, record.id, atHere); };
    // Together with the beats at 0 below, these make the beats of "here" punctual.
    for (const double seconds : {-10, -5}) run(*here, Access::Independent, seconds, beat);
    run(*elsewhere, Access::Independent, 0,
        [](Transaction& transaction) { BeatServer(transaction, {"elsewhere", {}}); });
    // Writes the presence rows beforehand, so that the renewals measured later find them in place.
    run(*here, Access::Write, 0, renew);

    std::atomic<int> logins = 0;
    // The jthread asks for a stop and joins when it is destroyed. It is declared after everything
    // it refers to, so it ends before any of that goes.
    const std::jthread loggingIn([&](const std::stop_token& stop) {
        for (size_t index = 0; !stop.stop_requested(); index = (index + 1) % atElsewhere.size(), ++logins) {
            run(*elsewhere, Access::Write, 0, [&](Transaction& transaction) {
                // Going online and offline in one transaction leaves the table as it was, so the
                // loop can go round the players for as long as needed.
                MarkOnline(transaction, "elsewhere", atElsewhere[index]);
                MarkOffline(transaction, "elsewhere", atElsewhere[index]);
            });
        }
    });
    while (logins == 0) std::this_thread::yield();
    // Read after the first login has gone through, so the thread is known to be at work when the
    // beats start.
    const int loginsBefore = logins;
    int reruns = 0;
    for (int beats = 0; beats < 20; ++beats) {
        // One run is the normal case, so what is beyond it counts as a rerun.
        reruns += run(*here, Access::Independent, 0, beat) - 1;
        reruns += run(*here, Access::Write, 0, renew) - 1;
    }
    // Without logins during the loop, the zero below would prove nothing.
    EXPECT_GT(logins - loginsBefore, 0);
    EXPECT_EQ(reruns, 0);
}

}  // namespace
}  // namespace korvalen

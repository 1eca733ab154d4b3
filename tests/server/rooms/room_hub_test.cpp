/*
 * Checks who may enter which room, how long places and rooms are kept, what the others hear of it
 * and who can find whom. Each test has a bench of its own, so users, rooms and time start afresh.
 * Peers act one after another and each command is answered before the next is sent, which makes
 * the order of lines the order of events. Limits in time are tried from both sides, such as after
 * 59 and after 60 seconds.
 */
#include <gtest/gtest.h>

#include "server/rooms/room_bench.h"

namespace korvalen::server {
namespace {

using namespace protocol;
using namespace protocol::rooms;
using enum EntryMode;
using enum RoomError;

// Empty, as BenchPeer::Enter returns no error when the player got in.
constexpr std::optional<RoomError> kIn;

// A lost player's place is kept for 120 seconds and an empty room for 5 more. The tests on expiry
// count on these two numbers.
RoomOptions MatchOptions(int32_t maxPlayers) {
    return {.settings = {.maxPlayers = maxPlayers, .lobbyProperties = {"G", "S"}},
            .playerTtlMs = 120'000,
            .emptyRoomTtlMs = 5'000,
            .properties = {{"G", "2v2"}, {"S", false}}};
}

RoomOptions HiddenOptions() {
    RoomOptions options;
    options.settings.isVisible = false;
    return options;
}

// Fits a room made with MatchOptions(4): the same two properties and the same size.
const Enter kQuickMatch{.mode = JoinRandom, .filter = {{{"G", "2v2"}, {"S", false}}, 4}};

TEST(RoomHub, NamedRoomsAnswerWithTheirErrorCodes) {
    RoomBench bench;
    RoomOptions closed;
    closed.settings.isOpen = false;
    ASSERT_EQ(bench.Connect("a").Enter({Create, "closed", closed}), kIn);
    ASSERT_EQ(bench.Connect("b").Enter({JoinOrCreate, "duel", MatchOptions(2)}), kIn);
    BenchPeer& dropped = bench.Connect("dropped");
    // The room exists by now, so this joins it and the size of 6 has no effect: "duel" stays a
    // room for two, which the cases below rely on to find it full.
    ASSERT_EQ(dropped.Enter({JoinOrCreate, "duel", MatchOptions(6)}), kIn);
    EXPECT_FALSE(dropped.Last<Entered>()->hasCreated);
    EXPECT_EQ(dropped.Enter({Create, "second"}), AlreadyInRoom);
    // Dropping the connection, unlike leaving, keeps the place. So "duel" remains full for others,
    // and this user can come back only by Rejoin.
    dropped.Drop();

    // The rows build on each other and must stay in order. Version 2 does not see version 1's
    // "duel", and can therefore create its own after failing to join one. "tight" has two places
    // for three people, its creator and two expected users. The last row uses up the inactive
    // place that the row before it needs.
    const struct {
        const char* user;
        const char* version;
        Enter request;
        std::optional<RoomError> error;
    } cases[] = {
        {"c", "1", {Create, "duel"}, RoomAlreadyExists},
        {"c", "1", {Join, "nowhere"}, RoomDoesNotExist},
        {"c", "1", {Rejoin, "nowhere"}, RoomDoesNotExist},
        {"c", "1", {Join, "closed"}, RoomClosed},
        {"c", "1", {Join, "duel"}, RoomFull},
        {"c", "1", {Rejoin, "duel"}, NoInactiveMember},
        {"c", "1", {Create, ""}, InvalidRequest},
        {"c", "1", {Create, std::string(129, 'x')}, InvalidRequest},
        {"c", "1", {Create, "crowd", MatchOptions(17)}, InvalidRequest},
        {"c", "1", {Create, "heavy", {.properties = {{"C", Bytes(17'000)}}}}, InvalidRequest},
        {"c", "1", {Create, "tight", MatchOptions(2), {}, {"x", "y"}}, RoomFull},
        {"c", "2", {Join, "duel"}, RoomDoesNotExist},
        {"c", "2", {Create, "duel"}, kIn},
        {"dropped", "1", {Join, "duel"}, StillInactiveMember},
        {"dropped", "1", {Rejoin, "duel"}, kIn},
    };
    // Connecting again as the same user replaces the former connection, so each row starts outside
    // any room.
    for (const auto& each : cases) {
        EXPECT_EQ(bench.Connect(each.user, each.version).Enter(each.request), each.error) << &each - cases;
    }
}

TEST(RoomHub, ARandomJoinFillsTheOldestRoomThatFits) {
    RoomBench bench;
    // Names the room after its creator, who stays in it unless the test drops the returned peer.
    const auto host = [&](const std::string& name, auto change, const std::string& version = "1") -> BenchPeer& {
        RoomOptions options = MatchOptions(4);
        change(options);
        BenchPeer& peer = bench.Connect(name, version);
        EXPECT_EQ(peer.Enter({Create, name, options}), kIn);
        return peer;
    };
    const auto unchanged = [](RoomOptions&) {};
    host("other version", unchanged, "2");
    // Only the connection is lost, so the room lives on with a kept place but with nobody present.
    host("nobody there", unchanged).Drop();
    host("hidden", [](RoomOptions& room) { room.settings.isVisible = false; });
    host("closed", [](RoomOptions& room) { room.settings.isOpen = false; });
    host("larger", [](RoomOptions& room) { room.settings.maxPlayers = 6; });
    host("other game", [](RoomOptions& room) { room.properties["G"] = "1v1"; });
    host("no game", [](RoomOptions& room) { room.properties.erase("G"); });
    // Its S is true but not among the lobby properties, and it must still be passed over. "opened
    // party" below does not list S either, yet fits because its S is false. The value decides, not
    // the listing.
    host("started but unlisted", [](RoomOptions& room) {
        room.settings.lobbyProperties = {"G"};
        room.properties["S"] = true;
    });
    // Each room so far misses the search by one trait: version, presence, visibility, openness,
    // size, G or S.
    EXPECT_EQ(bench.Connect("early").Enter(kQuickMatch), NoRandomMatchFound);

    host("opened party", [](RoomOptions& room) { room.settings.lobbyProperties = {"G"}; });
    host("younger", unchanged);
    // The oldest fitting room with somebody in it is filled first. "a" gets "opened party", as the
    // older "nobody there" is still deserted. Its creator's search then leads back to the kept
    // place, which makes that room fit again: b, c and d bring it to four, and "e" goes on to
    // "opened party", still ahead of "younger".
    const std::pair<const char*, const char*> arrivals[] = {{"a", "opened party"}, {"nobody there", "nobody there"},
                                                            {"b", "nobody there"}, {"c", "nobody there"},
                                                            {"d", "nobody there"}, {"e", "opened party"}};
    for (const auto& [user, room] : arrivals) {
        BenchPeer& peer = bench.Connect(user);
        ASSERT_EQ(peer.Enter(kQuickMatch), kIn);
        EXPECT_EQ(peer.Last<Entered>()->room.name, room) << user;
    }
}

TEST(RoomHub, PlacesAreKeptForTheMastersExpectedUsersWhileTheMasterStaysAndUntilTheJoinTimeOut) {
    RoomBench bench;
    BenchPeer& leader = bench.Connect("leader");
    // The repeated "y" and the leader's own name take no further place: leader, x and y fill
    // exactly three.
    ASSERT_EQ(leader.Enter({Create, "party", MatchOptions(3), {}, {"x", "y", "y", "leader"}}), kIn);
    BenchPeer& stranger = bench.Connect("stranger");
    EXPECT_EQ(stranger.Enter({Join, "party"}), RoomFull);
    // An expected user gets in where a stranger is refused, since the place was kept for that
    // name.
    EXPECT_EQ(bench.Connect("x").Enter({Join, "party"}), kIn);
    // The place kept for "y" lapses along with the leader's own. Only "x" is left, so the next two
    // strangers both fit.
    leader.Say({Leave{}});
    EXPECT_EQ(stranger.Enter({Join, "party"}), kIn);
    EXPECT_EQ(bench.Connect("another").Enter({Join, "party"}), kIn);

    ASSERT_EQ(bench.Connect("waiting").Enter({Create, "waiting", MatchOptions(3), {}, {"late", "later"}}), kIn);
    BenchPeer& newcomer = bench.Connect("newcomer");
    // The creator and two kept places fill the room of three. They hold for 59 seconds and are
    // given up at 60, although the master is still there.
    bench.Pass(59);
    EXPECT_EQ(newcomer.Enter({Join, "waiting"}), RoomFull);
    bench.Pass(1);
    EXPECT_EQ(newcomer.Enter({Join, "waiting"}), kIn);
}

// Were it otherwise, one stranger could make every quick match that they join full for everybody else. Yet a party
// that comes to a random match must fit in it.
TEST(RoomHub, ANewcomerWhoIsNotTheMasterKeepsNoPlacesButMustFitWithTheCompanions) {
    RoomBench bench;
    ASSERT_EQ(bench.Connect("host").Enter({Create, "room", MatchOptions(4)}), kIn);
    Enter hoarding = kQuickMatch;
    // The host, the newcomer and three companions would be five in a room for four. With one
    // companion fewer they are exactly four, and the entry succeeds.
    hoarding.expectedUsers = {"x", "y", "z"};
    BenchPeer& hoarder = bench.Connect("hoarder");
    EXPECT_EQ(hoarder.Enter(hoarding), NoRandomMatchFound);
    hoarding.expectedUsers.pop_back();
    ASSERT_EQ(hoarder.Enter(hoarding), kIn);
    // The room now holds two. Both of these get in, which could not be if places were kept for "x"
    // and "y".
    EXPECT_EQ(bench.Connect("a").Enter({Join, "room"}), kIn);
    EXPECT_EQ(bench.Connect("b").Enter(kQuickMatch), kIn);
}

TEST(RoomHub, ALonePlayerKeepsPlaceAndRoomForThePlayerTimeToLive) {
    RoomBench bench;
    BenchPeer& first = bench.Connect("a");
    first.Enter({Create, "room", MatchOptions(2)});
    first.Say({Write{PlayerPropertiesChange{{{"P", Bytes{7}}}}}});
    first.Drop();

    // One second short of the 120 that the place is kept, so the player returns with the same id,
    // role and properties.
    bench.Pass(119);
    BenchPeer& second = bench.Connect("a");
    ASSERT_EQ(second.Enter({Rejoin, "room"}), kIn);
    const RoomPlayer expected{.id = 1, .userId = "a", .isMaster = true, .properties = {{"P", Bytes{7}}}};
    EXPECT_EQ(second.Last<Entered>()->room.players, std::vector{expected});

    // The 500 seconds in the room do not count: the time to live starts anew with the drop below.
    bench.Pass(500);
    second.Drop();
    // The place lapses after 120 seconds and the empty room 5 seconds later. At 124 the room is
    // still there but has no place to return to, and at 125 it is gone.
    bench.Pass(124);
    BenchPeer& third = bench.Connect("a");
    EXPECT_EQ(third.Enter({Rejoin, "room"}), NoInactiveMember);
    bench.Pass(1);
    EXPECT_EQ(third.Enter({Rejoin, "room"}), RoomDoesNotExist);
}

TEST(RoomHub, OthersHearOfALostPlayerOnlyOnceThePlaceIsGivenUp) {
    // With 0 the place is given up at once, otherwise after 120 seconds. The role of master passes
    // on immediately in both cases.
    for (const int32_t ttlMs : {0, 120'000}) {
        RoomBench bench;
        BenchPeer& lost = bench.Connect("lost");
        BenchPeer& other = bench.Connect("other");
        lost.Enter({Create, "room", {.playerTtlMs = ttlMs}});
        other.Enter({Join, "room"});

        lost.Drop();
        // Index 0 holds the answer to entering, as Enter clears the list first, so the change of
        // master is the next thing heard.
        EXPECT_EQ(std::get<MasterChanged>(other.notices.at(1).body).playerId, 2);
        EXPECT_EQ(other.Last<PlayerLeft>() != nullptr, ttlMs == 0);
        bench.Pass(120);
        EXPECT_EQ(std::get<PlayerLeft>(other.notices.back().body).playerId, 1);
    }
}

TEST(RoomHub, ANewConnectionOfAUserTakesOverFromTheOld) {
    // With room for one user, the second connection of "a" shows that it replaces the first and is
    // not counted as another user, while "b" is turned away.
    RoomBench bench({.users = 1});
    BenchPeer& old = bench.Connect("a");
    old.Enter({Create, "room", MatchOptions(2)});

    BenchPeer& fresh = bench.Connect("a");
    EXPECT_EQ(old.Last<Goodbye>()->cause, DisconnectCause::DisconnectedByServerLogic);
    ASSERT_EQ(fresh.Enter({Rejoin, "room"}), kIn);

    // The old connection's end is reported late here, and it must not take the user offline or out
    // of the room that the new connection is in.
    old.Drop();
    fresh.Say({FindFriends{{"a"}}});
    EXPECT_EQ(fresh.Last<FriendsFound>()->friends.at(0).room, "room");
    EXPECT_EQ(bench.Connect("b").Last<Goodbye>()->cause, DisconnectCause::MaxConcurrentUsersReached);
}

// As a party's members, who may have come by a name that they were given, follow its master into the party's match.
TEST(RoomHub, WhoLeftAHiddenRoomStillFindsItsMasterButNobodyElseIsFound) {
    RoomBench bench;
    BenchPeer& master = bench.Connect("master");
    BenchPeer& member = bench.Connect("member");
    BenchPeer& opponent = bench.Connect("opponent");
    ASSERT_EQ(master.Enter({Create, "party", HiddenOptions()}), kIn);
    ASSERT_EQ(member.Enter({Join, "party"}), kIn);
    ASSERT_EQ(opponent.Enter({Create, "quick", MatchOptions(4)}), kIn);
    master.Say({Leave{}});
    ASSERT_EQ(master.Enter({Join, "quick"}), kIn);
    member.Say({Leave{}});

    // The member left the hidden party after its master and may follow the master into "quick".
    // The opponent was never master there and stays unfound, and a stranger finds neither.
    const std::pair<BenchPeer*, std::vector<FriendLocation>> askers[] = {
        {&member, {{"master", true, "quick"}, {"opponent"}}},
        {&bench.Connect("stranger"), {{"master"}, {"opponent"}}},
    };
    for (const auto& [asker, expected] : askers) {
        asker->Say({FindFriends{{"master", "opponent"}}});
        EXPECT_EQ(asker->Last<FriendsFound>()->friends, expected);
    }
    // "quick" is a visible room, so leaving it does not let a player find the opponent who was its
    // master.
    master.Say({Leave{}});
    master.Say({FindFriends{{"opponent"}}});
    EXPECT_FALSE(master.Last<FriendsFound>()->friends.at(0).isOnline);
}

// The role may pass twice before a member leaves: to the next member when the master goes, and on again when that one
// leaves for the party's match first. Whoever held it is still followed.
TEST(RoomHub, WhoLeftAHiddenRoomFindsEachMasterThatItHadWhileInIt) {
    RoomBench bench;
    BenchPeer& first = bench.Connect("first");
    BenchPeer& second = bench.Connect("second");
    BenchPeer& member = bench.Connect("member");
    ASSERT_EQ(first.Enter({Create, "party", HiddenOptions()}), kIn);
    ASSERT_EQ(second.Enter({Join, "party"}), kIn);
    ASSERT_EQ(member.Enter({Join, "party"}), kIn);
    // Makes "second" the master, and the next line passes the role on to "member".
    first.Drop();
    second.Say({Leave{}});
    ASSERT_EQ(second.Enter({Create, "match", HiddenOptions()}), kIn);
    member.Say({Leave{}});

    // The last master before this member left was the member itself, so "second" is found only if
    // former masters are remembered too.
    member.Say({FindFriends{{"second"}}});
    EXPECT_EQ(member.Last<FriendsFound>()->friends, (std::vector<FriendLocation>{{"second", true, "match"}}));
}

// Past the longest search for a party's master, and for whoever the master sent away, the master is a stranger again;
// so too for a member who stays in the room once the master has left it.
TEST(RoomHub, WhoLeftAHiddenRoomFollowsItsMasterForAMinuteAndWhoWasKickedNotAtAll) {
    RoomBench bench;
    BenchPeer& master = bench.Connect("master");
    BenchPeer& member = bench.Connect("member");
    BenchPeer& kicked = bench.Connect("kicked");
    BenchPeer& stayer = bench.Connect("stayer");
    ASSERT_EQ(master.Enter({Create, "party", HiddenOptions()}), kIn);
    ASSERT_EQ(member.Enter({Join, "party"}), kIn);
    ASSERT_EQ(kicked.Enter({Join, "party"}), kIn);
    ASSERT_EQ(stayer.Enter({Join, "party"}), kIn);
    // Ids follow the order of entry, so 3 is "kicked".
    master.Say({Kick{3}});
    ASSERT_NE(kicked.Last<Left>(), nullptr);
    member.Say({Leave{}});
    master.Say({Leave{}});
    ASSERT_EQ(master.Enter({Create, "match", HiddenOptions()}), kIn);

    const auto findsMaster = [](BenchPeer& asker) {
        asker.Say({FindFriends{{"master"}}});
        return asker.Last<FriendsFound>()->friends.at(0).isOnline;
    };
    // Asked before time moves, so the kick and not the end of the minute must be the reason.
    EXPECT_FALSE(findsMaster(kicked));
    // Everyone who left did so at time 0, which puts these checks at 59 and, after one more
    // second, at 60. For "stayer", who is still in the party, the minute runs from the master's
    // departure.
    bench.Pass(59);
    EXPECT_TRUE(findsMaster(member));
    EXPECT_TRUE(findsMaster(stayer));
    bench.Pass(1);
    EXPECT_FALSE(findsMaster(member));
    EXPECT_FALSE(findsMaster(stayer));
}

TEST(RoomHub, OneUserCannotUseUpTheRooms) {
    // No time passes, so no empty room expires by itself. Of the ten rooms left behind, two may
    // remain; "a" and "b" then bring the total to the limit of four, and "c" is refused.
    RoomBench bench({.rooms = 4, .abandonedRoomsPerUser = 2});
    BenchPeer& hoarder = bench.Connect("hoarder");
    for (int count = 0; count < 10; ++count) {
        ASSERT_EQ(hoarder.Enter({Create, std::to_string(count), MatchOptions(2)}), kIn);
        hoarder.Say({Leave{}});
    }
    EXPECT_EQ(bench.Connect("a").Enter({Create, "a"}), kIn);
    EXPECT_EQ(bench.Connect("b").Enter({Create, "b"}), kIn);
    EXPECT_EQ(bench.Connect("c").Enter({Create, "c"}), ServerFull);
}

}  // namespace
}  // namespace korvalen::server

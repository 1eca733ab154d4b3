/*
 * Tests friendships, the notices between players and their online presence, through real
 * connections and, where timing or scale demands it, straight on the database. Requests go through
 * TestPlayer, whose Send and Notify return a failure code or 0, and pushed notices are read from
 * the receiver's inbox. Notices that answer an invitation depend on an open question from the
 * other player, so the order of the steps in each test matters. The heartbeat test stops the
 * server and plays its part through transactions with chosen times.
 */
#include "server/backend/backend_fixture.h"
#include "server/cluster/server_table.h"
#include "server/players/player_table.h"
#include "server/social/friendships.h"
#include "server/social/invitations.h"
#include "server/social/presence_table.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using enum FriendState;

class Friends : public BackendFixture {
protected:
    using State = std::optional<FriendState>;

    // Reads the friendship from both ends. bobToAnn is bob's state in ann's own list, so after ann
    // asks bob it is Pending, while annToBob, in bob's list, is Requested. An empty list counts as
    // no state.
    void ExpectStates(State bobToAnn, State annToBob) {
        const auto stateOf = [](TestPlayer& player, const TestPlayer& other) {
            const PlayerObject own = player.LoadOwn();
            return own.friends.empty() ? State() : own.friends.at(other.Id());
        };
        EXPECT_EQ(std::pair(stateOf(ann, bob), stateOf(bob, ann)), std::pair(bobToAnn, annToBob));
    }

    // Runs the work in a write transaction on a connection of its own, with a time of the caller's
    // choosing instead of the server's clock.
    template <class Work>
    void BehindTheServersBack(DateTime now, Work work) {
        const auto connection = OpenDatabase();
        server::Transaction transaction{*connection, now};
        connection->Transact(server::Database::Access::Write, [&] { work(transaction); });
    }
};

INSTANTIATE_TEST_SUITE_P(, Friends, EachEngine(), EngineName);

TEST_P(Friends, BothSidesChangeTogether) {
    // Each row gives the code expected and both states afterwards; states left out mean that
    // neither has the other listed. Rows build on each other: repeating a request changes nothing,
    // and in the last two rows bob's request meets ann's open one, which makes both Accepted.
    const struct {
        TestPlayer& sender;
        const char* type;
        TestPlayer& subject;
        int code;
        State bobToAnn;
        State annToBob;
    } steps[] = {
        {ann, kMakeFriendRequest, ann, Failure::kInvalidRequest},
        {ann, kAcceptFriendRequest, bob, Failure::kNotAllowed},
        {ann, kMakeFriendRequest, bob, 0, Pending, Requested},
        {ann, kMakeFriendRequest, bob, 0, Pending, Requested},
        {ann, kAcceptFriendRequest, bob, Failure::kNotAllowed, Pending, Requested},
        {ann, kDeclineFriendRequest, bob, 0},
        {ann, kMakeFriendRequest, bob, 0, Pending, Requested},
        {bob, kDeclineFriendRequest, ann, 0},
        {bob, kMakeFriendRequest, ann, 0, Requested, Pending},
        {ann, kAcceptFriendRequest, bob, 0, Accepted, Accepted},
        {ann, kMakeFriendRequest, bob, 0, Accepted, Accepted},
        {bob, kDeclineFriendRequest, ann, 0},
        {ann, kMakeFriendRequest, bob, 0, Pending, Requested},
        {bob, kMakeFriendRequest, ann, 0, Accepted, Accepted},
    };
    for (const auto& step : steps) {
        // Names the index of the row in any failure, including those raised inside ExpectStates.
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(step.sender.Send({step.type, {step.subject.Id()}}), step.code);
        ExpectStates(step.bobToAnn, step.annToBob);
    }
    ann.Receive(kRefreshFriendList);
    // A well-formed ID that belongs to nobody is told apart from a malformed request.
    EXPECT_EQ(ann.Send({kMakeFriendRequest, {"nobody"}}), Failure::kNotFound);
}

TEST_P(Friends, StrangersCannotFillAPlayersList) {
    // Writes the requests straight into the tables, which saves connecting a client for each
    // stranger.
    BehindTheServersBack({}, [&](server::Transaction& transaction) {
        for (int count = 0; count < server::kMostWaitingRequests; ++count) {
            RequestFriendship(transaction, CreatePlayer(transaction, server::Realm::Live), ann.Id());
        }
    });
    EXPECT_EQ(bob.Send({kMakeFriendRequest, {ann.Id()}}), Failure::kNotAllowed);
    // The limit holds back further requests from strangers, but ann can still gain a friend while
    // her list is full of them.
    ann.Befriend(bob);
}

TEST_P(Friends, AStrangerCannotFloodAPlayerWithNoticesOfARequest) {
    // Returns the count of friend request notices ann has had so far, not just those from this
    // call. Notify answers 0 even when the notice is held back, so bob cannot tell.
    const auto ask = [&] {
        bob.Send({kMakeFriendRequest, {ann.Id()}});
        EXPECT_EQ(bob.Notify(ann, kFriendRequest), 0);
        // A round trip to the server gives a notice time to arrive before the inbox is counted.
        ann.LoadOwn();
        return std::ranges::count(ann.inbox, kFriendRequest, &protocol::ServiceMessage::type);
    };
    EXPECT_EQ(ask(), 1);
    RunSql("UPDATE open_questions SET expiry = 2 * expiry");  // however slowly this test runs
    bob.Send({kDeclineFriendRequest, {ann.Id()}});
    // Withdrawing the request and asking again does not earn bob a second notice.
    EXPECT_EQ(ask(), 1);
    ann.Send({kDeclineFriendRequest, {bob.Id()}});
    // Once ann herself has declined, a new request may reach her again.
    EXPECT_EQ(ask(), 2);
    // One second past the quiet period, the notice goes through although the request was neither
    // declined nor withdrawn.
    host.Time().Skip(server::kFriendRequestQuietSeconds + 1);
    EXPECT_EQ(ask(), 3);
}

TEST_P(Friends, EveryNoticeArrivesWithItsSendersDetails) {
    ann.Send({kMakeFriendRequest, {bob.Id()}});
    ASSERT_EQ(ann.Notify(bob, kFriendRequest), 0);
    EXPECT_EQ(bob.Receive("FriendRequest"), Values{ann.Id()});
    bob.Send({kAcceptFriendRequest, {ann.Id()}});
    // Both get a name, points and goals now, since the notices below are expected to carry them.
    for (TestPlayer* player : {&ann, &bob}) {
        player->Send({kChangeDisplayName, {player == &ann ? "Ann" : "Bob"}});
        player->Send({kTotalPoint, {9}});
        player->Send({kGoal, {4}});
    }

    const protocol::JoinData party{{"roomid", "party"}};
    // The slot is sent as text and arrives as the number 3.
    const protocol::JoinData seat{{"roomid", "match"}, {"slot", "3"}};
    // The expected values differ by kind: some carry the sender's ID alone, others name, points
    // and goals too. Invitations are repeated so that each can be both declined and accepted.
    const struct {
        TestPlayer& sender;
        const char* kind;
        protocol::JoinData more;
        Values received;
    } steps[] = {
        {ann, "RoomInvite", party, {ann.Id(), "party", "Ann", 9, 4}},
        {bob, "DeclineRoomInvite", {}, {bob.Id(), "Bob"}},
        {ann, "RoomInvite", party, {ann.Id(), "party", "Ann", 9, 4}},
        {bob, "AcceptRoomInvite", {}, {bob.Id()}},
        {ann, "RequestJoinTeam", {}, {ann.Id(), "Ann", 9, 4}},
        {bob, "DeclineJoinTeam", {}, {"Bob"}},
        {ann, "RequestJoinTeam", {}, {ann.Id(), "Ann", 9, 4}},
        {bob, "AcceptJoinTeam", party, {bob.Id(), "Bob", "party"}},
        {ann, "FriendlyMatchInvite", seat, {ann.Id(), "match", "Ann", 9, 4, 3}},
        {bob, "DeclineFriendlyMatch", seat, {bob.Id(), "match", "Bob", 9, 4, 3}},
    };
    for (const auto& step : steps) {
        TestPlayer& receiver = &step.sender == &ann ? bob : ann;
        ASSERT_EQ(step.sender.Notify(receiver, step.kind, step.more), 0) << step.kind;
        EXPECT_EQ(receiver.Receive(step.kind), step.received);
    }
}

TEST_P(Friends, AnAnswerNeedsItsOwnQuestionWhichIsOpenOnceAndNotForEver) {
    ann.Befriend(bob);
    const protocol::JoinData party{{"roomid", "party"}};
    ann.Notify(bob, kRoomInvite, party);
    // An invitation to a room does not open a question about joining a team.
    EXPECT_EQ(bob.Notify(ann, kAcceptJoinTeam, party), Failure::kNotAllowed);
    // The one who asked cannot give the answer.
    EXPECT_EQ(ann.Notify(bob, kAcceptRoomInvite), Failure::kNotAllowed);
    EXPECT_EQ(bob.Notify(ann, kAcceptRoomInvite), 0);
    // Accepting used up the invitation, so it cannot be declined afterwards.
    EXPECT_EQ(bob.Notify(ann, kDeclineRoomInvite), Failure::kNotAllowed);

    ann.Notify(bob, kFriendlyMatchInvite, {{"roomid", "match"}, {"slot", "3"}});
    // The slot must match the invitation's. The refusal leaves the question open, as the next line
    // shows.
    EXPECT_EQ(bob.Notify(ann, kDeclineFriendlyMatch, {{"roomid", "match"}, {"slot", "2"}}), Failure::kNotAllowed);
    EXPECT_EQ(bob.Notify(ann, kDeclineFriendlyMatch, {{"roomid", "match"}, {"slot", "3"}}), 0);

    ann.Notify(bob, kRequestJoinTeam);
    host.Time().Skip(server::kQuestionLifetimeSeconds + 1);
    EXPECT_EQ(bob.Notify(ann, kAcceptJoinTeam, party), Failure::kNotAllowed);
}

TEST_P(Friends, FriendsHearOfAPlayersFirstConnectionAndOfTheLossOfTheLast) {
    // Held by pointer so that the test can close this connection midway.
    auto cat = std::make_unique<TestPlayer>(network, host.Endpoint());
    const protocol::UserId catId = cat->Id();
    // A second client with the same credentials, which takes no part until it logs in below.
    auto again = std::make_unique<TestPlayer>(network, host.Endpoint(), Path(), cat->credentials);
    ann.Befriend(*cat);
    ann.Receive(kRefreshFriendList);
    // Bob has a request from cat but is not yet her friend, so he must hear nothing of her coming
    // and going.
    cat->Send({kMakeFriendRequest, {bob.Id()}});
    cat->Send({kInGameStatus, {"match"}});
    EXPECT_EQ(ann.Load(catId).inGameStatus, "match");

    // Puts an hour between cat's login and her leaving, so that lastSeen can tell the two apart:
    // less than 3600 s ago means the time she left.
    host.Time().Skip(3600);
    cat.reset();
    EXPECT_EQ(ann.Receive(kFriendOffline), Values{catId});
    const PlayerObject gone = ann.Load(catId);
    EXPECT_EQ(std::tie(gone.online, gone.serviceRoomId, gone.inGameStatus), std::tuple(false, "", "menu"));
    EXPECT_LT(host.Time().UtcNow().SecondsSince(gone.lastSeen), 3600);

    again->LogIn();
    again->Join();
    EXPECT_EQ(ann.Receive(kFriendOnline), (Values{catId, ann.Load(catId).serviceRoomId}));
    // The third connection joins before the second closes, so the user is online throughout and
    // ann must get no further notice.
    TestPlayer third(network, host.Endpoint(), {}, again->credentials);
    third.LogIn();
    third.Join();
    again.reset();
    EXPECT_EQ(ann.Notify(third, kRequestJoinTeam), 0);
    // The request reaches the connection that remains.
    third.Receive(kRequestJoinTeam);

    EXPECT_TRUE(bob.Load(catId).online);
    EXPECT_TRUE(ann.inbox.empty());
    EXPECT_TRUE(bob.inbox.empty());
}

TEST_P(Friends, TheHeartbeatEndsADeadServersPresenceAndRestoresWhatWasWronglyEnded) {
    // With the server stopped, no heartbeat of its own interferes with the rows written below.
    host.Stop();
    const DateTime start = host.Time().UtcNow();
    // "here" beats steadily from the start, and "elsewhere" only then.
    double beaten = 0;
    // Returns whether ann and bob are online after a beat at the given time. The loop first fills
    // in the regular beats since the last call, because a server with gaps in its own beats may
    // not judge others to be down.
    const auto onlineAfterBeat = [&](double seconds, const std::set<protocol::UserId>& here) {
        std::pair<bool, bool> online;
        BehindTheServersBack(start.AddSeconds(seconds), [&](server::Transaction& transaction) {
            for (; beaten < seconds; beaten += server::kHeartbeatSeconds) {
                server::Transaction earlier{transaction.database, start.AddSeconds(beaten)};
                BeatServer(earlier, {"here", {}});
            }
            BeatServer(transaction, {"here", {}});
            // Puts back presence for those in the set and ends it for others recorded at this
            // server.
            RenewPresence(transaction, "here", here);
            LetGoAtServersDown(transaction, "here", here, 10);
            online = {FindPlayer(transaction.database, server::Realm::Live, ann.Id())->online,
                      FindPlayer(transaction.database, server::Realm::Live, bob.Id())->online};
        });
        return online;
    };
    // Leaves bob online at "elsewhere" alone, a server that beats once and then falls silent.
    BehindTheServersBack(start, [&](server::Transaction& transaction) {
        BeatServer(transaction, {"elsewhere", {}});
        MarkOnline(transaction, "elsewhere", bob.Id());
        MarkOffline(transaction, "here", bob.Id());
    });
    EXPECT_EQ(onlineAfterBeat(1, {ann.Id()}), std::pair(true, true));
    // Elsewhere's single beat has expired, so bob goes offline; ann is still among those here.
    EXPECT_EQ(onlineAfterBeat(server::kPresenceLifetimeSeconds + 5, {ann.Id()}), std::pair(true, false));
    // With nobody left in the set, ann's presence ends too.
    EXPECT_EQ(onlineAfterBeat(server::kPresenceLifetimeSeconds + 6, {}), std::pair(false, false));
}

}  // namespace
}  // namespace korvalen

/*
 * Sends a real server requests that it must refuse, on each database engine, and checks both the
 * code and that nothing came of them. Most go through the fixture's logged-in players; the later
 * tests use a bare ServerConnection, to ask before any login or to meet a server with the wrong
 * certificate. The exact code matters, since it tells a request that was forbidden from one that
 * was malformed or found nothing.
 */
#include "protocol/backend/event_backend_messages.h"
#include "server/backend/backend_fixture.h"
#include "server/players/player_table.h"

namespace korvalen {
namespace {

using namespace protocol;
using namespace protocol::service;
using BackendAttacks = BackendFixture;

INSTANTIATE_TEST_SUITE_P(, BackendAttacks, EachEngine(), EngineName);

TEST_P(BackendAttacks, NobodyReachesAPlayerWhoHasNotLetThem) {
    TestPlayer stranger(network, host.Endpoint());
    // Gives Bob a tie to Ann that the stranger lacks, so his visits are refused for what they
    // carry.
    bob.Befriend(ann);
    const std::string room = server::ServiceRoomOf(ann.Id());
    const struct {
        const char* name;
        // A reference, so the visits are made by the players set up above, over the connections
        // they have.
        TestPlayer& attacker;
        JoinData joinData;
    } visits[] = {
        {"taking over the service room", bob, {{"init", "true"}}},
        {"a stranger's invitation", stranger, {{kRoomInvite, ann.Id()}, {"roomid", "trap"}}},
        {"a friend request that was never made", stranger, {{kFriendRequest, ann.Id()}}},
        {"an unasked acceptance", bob, {{kAcceptJoinTeam, ann.Id()}, {"roomid", "trap"}}},
        {"the server's own news", bob, {{kFriendOffline, ann.Id()}}},
        {"a forged answer", bob, {{kTotalCoinChanged, ann.Id()}}},
        {"a notice for someone else", bob, {{kRoomInvite, stranger.Id()}}},
        {"naming another sender", bob, {{kRoomInvite, ann.Id()}, {"sender", stranger.Id()}}},
    };
    for (const auto& visit : visits) {
        EXPECT_EQ(visit.attacker.Visit(room, visit.joinData), Failure::kNotAllowed) << visit.name;
    }
    // Another route to the same end: a change to one's own total that names someone else as well.
    // It is refused as malformed, not as forbidden.
    EXPECT_EQ(bob.Send({kTotalCoin, {0, ann.Id()}}), Failure::kInvalidRequest);

    // A refusal alone would not show that nothing was done, so Ann's total and her inbox are
    // checked too.
    EXPECT_EQ(ann.LoadOwn().totalCoin, std::nullopt);
    EXPECT_TRUE(ann.inbox.empty());
}

TEST_P(BackendAttacks, EvenAFriendReadsOnlyThePublicFields) {
    ann.Befriend(bob);
    // The same 7 goes into four totals, yet only one 7 may show in what Bob loads.
    for (const char* total : {kTotalCoin, kTotalGem, kWinCount, kTotalPoint}) ann.Send({total, {7}});
    ann.Send({kAppVersion, {"1.0"}});

    const PlayerObject seen = bob.Load(ann.Id());
    // The last two fields are copied from what was seen, so the comparison says nothing about
    // them. Fields not listed keep their defaults.
    const PlayerObject publicFields{ann.Id(),      ann.LoadOwn().displayName, 7, 0, "menu", true,
                                    seen.lastSeen, seen.serviceRoomId};
    // Comparing the encodings covers all the fields that are sent, so a private one that slipped
    // through would change the bytes.
    EXPECT_EQ(Encode(seen), Encode(publicFields));
}

TEST_P(BackendAttacks, EachBackendNeedsItsOwnLogin) {
    ServerConnection connection(network);
    connection.Connect(host.Endpoint());
    // Asks the requests one after another, in the order given, on the same connection.
    const auto expectRefused = [&](const auto&... requests) {
        const std::vector<int> codes{Ask(network, connection, requests).failure.code...};
        EXPECT_THAT(codes, testing::Each(Failure::kNotAllowed));
    };
    expectRefused(JoinServiceRoom{}, LoadPlayers{{ann.Id()}}, LoadLeaderboard{}, ChangePlayer{}, LoadAccountDetails{},
                  LogEvent{event::kIamOnline});

    // This login opens the event log and nothing more: the requests for rooms and players stay
    // forbidden.
    ASSERT_TRUE(Ask(network, connection, LogInDevice{}).reply);
    expectRefused(JoinServiceRoom{}, LoadPlayers{{ann.Id()}});
    // Not found instead of not allowed, so the request got past the check of the login.
    EXPECT_EQ(Ask(network, connection, LogEvent{event::kFriendRequest, {{"FriendUserID", ann.Id()}}}).failure.code,
              Failure::kNotFound);
}

TEST_P(BackendAttacks, AServerWithAnotherCertificateIsNotTrusted) {
    const TestServer impostor;
    for (const std::string& fingerprint : {host.Endpoint().fingerprint, std::string("not hex"), std::string()}) {
        const Lifetime lifetime;
        // Declared before the connection and so destroyed after it, which keeps it valid for the
        // handler that writes to it.
        std::optional<Disconnection::Cause> cause;
        ServerConnection connection(network);
        // Subscribed before Connect, so that the cause can't be missed however early the
        // connection closes.
        connection.closed.Subscribe(lifetime, [&](const Disconnection& why) { cause = why.cause; });
        connection.Connect({impostor.Endpoint().address, fingerprint});

        // The code only says that the connection is gone; the cause below tells a rejected
        // certificate from an ordinary loss.
        EXPECT_EQ(Ask(network, connection, LogIn{"name", "password"}).failure.code, Failure::kDisconnected);
        EXPECT_EQ(cause, Disconnection::Cause::Untrusted);
    }
}

}  // namespace
}  // namespace korvalen

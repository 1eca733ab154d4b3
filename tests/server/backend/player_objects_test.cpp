/*
 * Tests how changes to a player's stored values are applied, refused, kept through failures and
 * read back. Send waits for the server's code, while SendDurably and SendGrantDurably write to a
 * journal file that outlives the client and is sent when the server can take it. Several tests
 * therefore end one client in an inner scope and open another on the same journal path. The last
 * test checks the name search and leaderboard against rows added directly by SQL.
 */
#include <climits>

#include "server/backend/backend_fixture.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using Players = std::vector<PlayerObject>;

class PlayerObjects : public BackendFixture {
protected:
    // Waits until the server has confirmed what the journal holds, after which a load shows stored
    // values rather than waiting ones.
    void AwaitAcknowledgement(const TestPlayer& player) {
        PollUntil(network, [&] { return !player.client.HasUnacknowledgedChanges(); });
    }

    std::vector<std::string> NamesFrom(const std::string& start) {
        const auto load = [&](auto... handlers) { ann.client.LoadByDisplayName(start, handlers...); };
        const Players players = Await<Players>(network, load).reply.value();
        std::vector<std::string> names;
        for (const PlayerObject& player : players) names.push_back(player.displayName);
        return names;
    }

    TemporaryFolder device;
    // Used by the tests that give a player a journal; the file does not exist until something
    // writes it.
    const Path journal = device / "changes";
};

INSTANTIATE_TEST_SUITE_P(, PlayerObjects, EachEngine(), EngineName);

// A journal as the versions saved it that remembered no grants.
struct EarlierJournal {
    protocol::UserId owner;
    std::vector<ChangeJournal::Entry> entries;

    // Lists the fields in the order in which they are encoded, which has to match the journal that
    // reads them.
    void Describe(auto& fields) { fields(owner, entries); }
};

TEST_P(PlayerObjects, ChangesAreAnsweredWithTheStoredValueAndOutlastARestart) {
    // Rows build on each other. Points and goals are added: -1 from 0 stays at 0, then 3, then 3 -
    // 1 = 2, and 2 goals plus INT_MAX stop at INT_MAX. Coins are replaced: 120, then 70. Rows
    // without an answer expect none.
    const struct {
        protocol::ServiceMessage change;
        protocol::ServiceMessage answer;
    } steps[] = {
        {{"TotalPoint", {-1}}, {"TotalPointChanged", {0}}},
        {{"TotalPoint", {3}}, {"TotalPointChanged", {3}}},
        {{"TotalPoint", {-1}}, {"TotalPointChanged", {2}}},
        {{"Goal", {2}}, {"TotalGoalChanged", {2}}},
        {{"Goal", {INT_MAX}}, {"TotalGoalChanged", {INT_MAX}}},
        {{"TotalCoin", {120}}, {"TotalCoinChanged", {120}}},
        {{"TotalCoin", {70}}, {"TotalCoinChanged", {70}}},
        {{"TotalGem", {0}}, {"TotalGemChanged", {0}}},
        {{"ChangeDisplayName", {"Zoë"}}, {"DisplayNameChanged", {"Zoë"}}},
        {{"AttemptCount", {1}}},
        {{"WinCount", {2}}},
        {{"OpenCount", {3}}},
        {{"ChestOpenCount", {4}}},
        {{"ChestEarnedCount", {5}}},
        {{"AppVersion", {"1.0"}}},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(ann.Send(step.change), 0) << step.change.type;
        if (!step.answer.type.empty()) {
            EXPECT_EQ(ann.Receive(step.answer.type), step.answer.values);
        }
        // Catches an answer that was not expected, for the rows with an answer as for those
        // without.
        EXPECT_TRUE(ann.inbox.empty());
    }

    host.Restart();
    // The client has to notice the lost connection first, or the join could go to the old one.
    AwaitDisconnection(ann);
    ASSERT_EQ(ann.Join(), 0);
    const PlayerObject own = ann.LoadOwn();
    EXPECT_EQ(std::tie(own.displayName, own.totalPoint, own.totalCoin, own.totalGem, own.appVersion),
              std::tuple("Zoë", 2, 70, 0, "1.0"));
    EXPECT_EQ(std::tie(own.attemptCount, own.winCount, own.openCount, own.chestOpenCount, own.chestEarnedCount),
              std::tuple(1, 2, 3, 4, 5));
}

TEST_P(PlayerObjects, AValueThatCannotBeStoredIsRefused) {
    // In turn: negative, of the wrong type, missing, an unknown change, blank, with a line break,
    // not UTF-8, one character too long, and a number where a user ID belongs.
    const protocol::ServiceMessage changes[] = {
        {kTotalCoin, {-1}},
        {kTotalCoin, {"many"}},
        {kTotalCoin, {}},
        {"Online", {1}},
        {kChangeDisplayName, {"  "}},
        {kChangeDisplayName, {"two\nlines"}},
        {kChangeDisplayName, {"\xff"}},
        {kChangeDisplayName, {std::string(protocol::kLongestDisplayName + 1, 'x')}},
        {kMakeFriendRequest, {7}},
    };
    for (const protocol::ServiceMessage& change : changes) {
        EXPECT_EQ(ann.Send(change), Failure::kInvalidRequest) << change.type;
        // The client refuses these itself, so they do not enter the journal.
        EXPECT_FALSE(ann.client.SendDurably(change));
    }
}

TEST_P(PlayerObjects, ChangesMadeDuringAnOutageArriveOnceEvenIfTheirAcknowledgementIsLost) {
    host.Stop();
    {
        TestPlayer offline(network, host.Endpoint(), journal, ann.credentials);
        // 70 times 3 points make the 210 expected below. The scope then closes this client, which
        // leaves the journal as its last save had it.
        for (int match = 0; match < 70; ++match) offline.client.SendDurably({kTotalPoint, {3}});
        offline.client.SendDurably({kTotalGem, {500}});
    }
    const std::string unacknowledged = ReadFile(journal).value();
    host.Start();

    // Each run puts back the journal from before any acknowledgement, as if that had been lost.
    for (int run = 1; run <= 2; ++run) {
        WriteFileAtomically(journal, unacknowledged);
        TestPlayer player(network, host.Endpoint(), journal, ann.credentials);
        ASSERT_EQ(player.LogIn(), 0);
        // A new change in each run: goals reach 1, then 2, while the replayed 210 points and 500
        // gems are counted once. Replays are thus recognised without holding up what follows them.
        player.client.SendDurably({kGoal, {1}});
        AwaitAcknowledgement(player);
        const PlayerObject own = player.LoadOwn();
        EXPECT_EQ(std::tie(own.totalPoint, own.totalGem, own.goal), std::tuple(210, 500, run));
    }
}

TEST_P(PlayerObjects, ChangesWaitOutAStorageFailureAndALoadAlreadyShowsThem) {
    const LogCapture log;
    // Hiding the table makes the server fail to store the change, while loads still work.
    RunSql("ALTER TABLE journals RENAME TO mislaid");
    ann.client.SendDurably({kTotalPoint, {3}});
    PollUntil(network, [&] { return log.Contains("Changes are kept for later"); });
    // Ann's own load includes the change she is still waiting to store; bob sees the stored value,
    // still 0.
    EXPECT_EQ(ann.LoadOwn().totalPoint, 3);
    EXPECT_EQ(bob.Load(ann.Id()).totalPoint, 0);

    RunSql("ALTER TABLE mislaid RENAME TO journals");
    // The kept change goes through once the table is back, without being sent anew by the test.
    EXPECT_EQ(ann.Receive(kTotalPointChanged), Values{3});
}

TEST_P(PlayerObjects, AnOlderAnswerDoesNotRewindANewerTotal) {
    ann.client.SendDurably({kTotalCoin, {120}});
    ann.client.SendDurably({kTotalCoin, {150}});
    // The first answer would report 120 when 150 is already on its way, so it must not surface.
    EXPECT_EQ(ann.Receive(kTotalCoinChanged), Values{150});
}

TEST_P(PlayerObjects, AJournalThatIsDamagedOrAnotherAccountsIsNotApplied) {
    const LogCapture log;
    WriteFileAtomically(journal, "rubbish");
    {
        // Opening a journal that cannot be read moves it aside under another name and starts an
        // empty one.
        ChangeJournal bobs(journal);
        EXPECT_EQ(ReadFile(device / "changes.damaged"), "rubbish");
        bobs.AssignTo(bob.Id());
        bobs.Append({kTotalPoint, {3}});
    }
    // This player has an account of its own, so the 3 points journalled for bob must not be
    // credited to it.
    EXPECT_EQ(TestPlayer(network, host.Endpoint(), journal).LoadOwn().totalPoint, 0);
}

TEST_P(PlayerObjects, AGrantIsPaidOnceHoweverOftenItIsPaidAndAJournalOfAnEarlierVersionStillLoads) {
    // An entry with 4 points in the older form, which has no list of grants.
    WriteFileAtomically(journal,
                        AsText(protocol::Encode(EarlierJournal{ann.Id(), {{{"earlier"}, {kTotalPoint, {4}}}}})));
    {
        TestPlayer player(network, host.Endpoint(), journal, ann.credentials);
        ASSERT_EQ(player.LogIn(), 0);
        const std::vector<protocol::ServiceMessage> chest{{kTotalCoin, {220}}, {kTotalGem, {60}}};
        // Both changes of the chest are taken together under one grant name.
        EXPECT_TRUE(player.client.SendGrantDurably("chest 1", chest));
        // The name decides, not the contents: the same grant with other coins is still refused.
        EXPECT_FALSE(player.client.SendGrantDurably("chest 1", {{kTotalCoin, {340}}}));
        // One invalid change is enough to refuse the grant.
        EXPECT_FALSE(player.client.SendGrantDurably("chest 2", {{kTotalCoin, {-1}}}));
        AwaitAcknowledgement(player);
    }
    // A new client reads the same file, so the paid grant must have been saved and not just
    // remembered in memory.
    TestPlayer again(network, host.Endpoint(), journal, ann.credentials);
    ASSERT_EQ(again.LogIn(), 0);
    EXPECT_TRUE(again.client.HasPaidGrant("chest 1"));
    EXPECT_FALSE(again.client.SendGrantDurably("chest 1", {{kTotalCoin, {340}}}));
    const PlayerObject own = again.LoadOwn();
    // 4 points from the older journal, and 220 coins and 60 gems from the first payment alone.
    EXPECT_EQ(std::tie(own.totalPoint, own.totalCoin, own.totalGem), std::tuple(4, 220, 60));
}

// As on a full disk: a grant that the journal cannot save stays owed, and the journal as it was.
TEST_P(PlayerObjects, AGrantThatTheJournalCannotSaveIsNotTaken) {
    TestPlayer player(network, host.Endpoint(), journal, ann.credentials);
    ASSERT_EQ(player.LogIn(), 0);
    const Path draft = Path(journal) += ".new";
    // A directory in the place of the journal's draft file makes the save fail.
    std::filesystem::create_directory(draft);
    EXPECT_FALSE(player.client.SendGrantDurably("chest 1", {{kTotalCoin, {220}}}));
    EXPECT_FALSE(player.client.HasPaidGrant("chest 1"));
    // The failed grant must leave nothing waiting in memory either, or it would be paid later and
    // then once more on the next try.
    EXPECT_FALSE(player.client.HasUnacknowledgedChanges());

    std::filesystem::remove(draft);
    EXPECT_TRUE(player.client.SendGrantDurably("chest 1", {{kTotalCoin, {220}}}));
    AwaitAcknowledgement(player);
    EXPECT_EQ(player.LoadOwn().totalCoin, 220);
}

TEST_P(PlayerObjects, TheIndexesOrderByPointsAndByNameInAnyCase) {
    std::vector<protocol::UserId> bestFirst;
    // Points rise from 1 to 5 along the list, and inserting at the front puts "zee" with 5 first.
    for (int points = 1; const char* name : {"élan", "ÉLAN 2", "Zed", "ZEBRA", "zee"}) {
        TestPlayer player(network, host.Endpoint());
        player.Send({kChangeDisplayName, {name}});
        player.Send({kTotalPoint, {points++}});
        bestFirst.insert(bestFirst.begin(), player.Id());
    }
    // Case is ignored and names compare by their bytes: ZEBRA comes before "zed" and drops out,
    // while é, whose UTF-8 form starts above z, follows "zee".
    EXPECT_THAT(NamesFrom("zed"), testing::ElementsAre("Zed", "zee", "élan", "ÉLAN 2"));
    EXPECT_THAT(NamesFrom("Éla"), testing::ElementsAre("élan", "ÉLAN 2"));

    // Adds 250 players named "a" to exceed the limits of both lists. The name is bound as a blob,
    // the form sort_name is stored in.
    RunSql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
        "INSERT INTO players (user_id, realm, display_name, sort_name, in_game_status, last_seen, version) "
        "SELECT i, 0, 'a', $1, '', 0, 1 FROM n",
        {server::AsBlob("a")});
    // A search returns at most 20 names.
    EXPECT_EQ(NamesFrom("a").size(), 20u);
    const Players best =
        Await<Players>(network, [&](auto... handlers) { ann.client.LoadLeaderboard(handlers...); }).reply.value();
    ASSERT_EQ(best.size(), 200u);
    // The five with points lead the 200 best, in descending order.
    for (size_t rank = 0; rank < bestFirst.size(); ++rank) EXPECT_EQ(best[rank].key, bestFirst[rank]);
}

}  // namespace
}  // namespace korvalen

/*
 * Feeds Audit ledgers written out as text, together with the journals and totals that a server
 * would hold, and expects either no problem or a single named one. Small helpers write the ledger
 * lines of a run, a debt, a payment and a settled match; Cases strings them together and the first
 * test walks the table. The helpers keep no balance between them, so a case passes in the coins
 * and gems at which the part before it ended, or on purpose passes others. The remaining tests
 * cover how the user is found from the journals and which ledger text is refused.
 */
#include "e2e/fault_run/ledger_audit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace korvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A run that earns 15 coins, wins 3 points and spends 10 gems, on the totals that it believes in.
std::string RunOf(const std::string& journal, int coinsBefore, int gemsBefore) {
    // Doubled braces are literal ones to fmt, and the numbered fields let the journal name be used
    // four times. The raw string ends on a line of its own, so the text closes with a line break
    // and the next helper's text can be appended directly. From 100 coins and 50 gems this writes
    // 115 coins at position 1 and 40 gems at position 4, so whatever follows in the same journal
    // starts at position 5.
    return fmt::format(
        R"({{"started": 1}}
{{"journal": "{0}", "position": 1, "change": "TotalCoin", "value": {1}, "before": {2}}}
{{"journal": "{0}", "position": 2, "change": "TotalPoint", "value": 3}}
{{"journal": "{0}", "position": 3, "change": "AttemptCount", "value": 1}}
{{"journal": "{0}", "position": 4, "change": "TotalGem", "value": {3}, "before": {4}}}
)",
        journal, coinsBefore + 15, coinsBefore, gemsBefore - 10, gemsBefore);
}

// The profile owes a grant.
std::string OwedOf(const std::string& grant, int coins, int gems) {
    // Writes no journal position, so a debt between two payments leaves the numbering of the
    // journal alone.
    return fmt::format(R"({{"owed": "{}", "coin": {}, "gem": {}, "from": "small_chest"}}
)",
                       grant, coins, gems);
}

// A run pays a grant from its totals at that moment.
std::string PaidOf(const std::string& journal, int position, const std::string& grant, int coinsBefore, int gemsBefore,
                   int coins, int gems) {
    // Writes a coin and a gem change even where one of the amounts is 0, so a payment takes two
    // positions. PaidOf("a", 5, "chest 1", 115, 40, 20, 0) gives 135 coins at position 5 and an
    // unchanged 40 gems at position 6, which is why the stored journal must then stand at 6.
    return fmt::format(
        R"({{"journal": "{0}", "position": {1}, "change": "TotalCoin", "value": {5}, "before": {3}, "grant": "{2}"}}
{{"journal": "{0}", "position": {6}, "change": "TotalGem", "value": {7}, "before": {4}, "grant": "{2}"}}
)",
        journal, position, grant, coinsBefore, gemsBefore, coinsBefore + coins, position + 1, gemsBefore + gems);
}

// The profile owes a chest bought for 20 gems that gives 30 coins and 5 gems.
const std::string kOwedChest =
    R"({"owed": "chest 2", "coin": 30, "gem": 5, "from": "big_chest", "price": 20, "opensChest": true}
)";

// The run pays it after RunOf, on 115 coins and 40 gems, from position 5.
const std::string kPaidChest =
    R"({"journal": "a", "position": 5, "change": "TotalGem", "value": 20, "before": 40, "grant": "chest 2"}
{"journal": "a", "position": 6, "change": "TotalCoin", "value": 145, "before": 115, "grant": "chest 2"}
{"journal": "a", "position": 7, "change": "TotalGem", "value": 25, "before": 20, "grant": "chest 2"}
)";
// Kept apart from the payment so that a case can leave the count out while coins and gems still
// add up: 115 + 30 = 145 coins and 40 - 20 + 5 = 25 gems either way.
const std::string kCountedChest =
    R"({"journal": "a", "position": 8, "change": "ChestOpenCount", "value": 1, "grant": "chest 2"}
)";
// The profile owes a won match's 45 coins, 2 goals, 3 points and earned chest, and the run pays them from a position
// on, on the coins that it had; the chest's count last, unless it is left out.
std::string SettledOf(const std::string& grant, const std::string& journal, int position, int coinsBefore,
                      bool countsChest = true) {
    // The values are new totals and not amounts: on 115 coins the coin line says 160, and
    // AttemptCount says 2 because RunOf has already brought it to 1. The debt names the match in
    // "from", apart from the grant's own name, so two grants such as "match 1" and "match 2" can
    // stand for the same match. Five changes are written here, at position to position + 4.
    std::string lines = fmt::format(
        R"({{"owed": "{1}", "coin": 45, "gem": 0, "from": "match g/7/1", "settlesMatch": true, "goal": 2, "point": 3, )"
        R"("winsMatch": true, "earnsChest": true}}
{{"journal": "{0}", "position": {2}, "change": "Goal", "value": 2, "grant": "{1}"}}
{{"journal": "{0}", "position": {3}, "change": "AttemptCount", "value": 2, "grant": "{1}"}}
{{"journal": "{0}", "position": {4}, "change": "WinCount", "value": 1, "grant": "{1}"}}
{{"journal": "{0}", "position": {5}, "change": "TotalPoint", "value": 3, "grant": "{1}"}}
{{"journal": "{0}", "position": {6}, "change": "TotalCoin", "value": {8}, "before": {7}, "grant": "{1}"}}
)",
        journal, grant, position, position + 1, position + 2, position + 3, position + 4, coinsBefore,
        coinsBefore + 45);
    // The count takes the sixth position. Starting from 5, the journal ends at 10 with it and at 9
    // without it, and the stored position in the case has to agree.
    if (countsChest) {
        lines +=
            fmt::format(R"({{"journal": "{}", "position": {}, "change": "ChestEarnedCount", "value": 1, "grant": "{}"}}
)",
                        journal, position + 5, grant);
    }
    return lines;
}

// One row of the table: a ledger, what the server is said to hold after it, and a part of the
// message that Audit should give. The name also labels the parsed ledger and a failed expectation.
struct Case {
    const char* name;
    std::string ledger;
    std::vector<StoredJournal> journals;
    StoredTotals totals;
    const char* problem;  // empty for none
};

// A stored journal is given as user, journal and last applied position, and totals as coins, gems
// and points. Several cases turn on which loss a kill excuses. Journal a may stop at 3 of 4 when
// run b follows, but b, the last run, may not. With a at 2, position 3 is reported and 4 is not. A
// payment cut off by a kill may lack both its changes, 5 and 6, as long as a later run pays the
// grant.
std::vector<Case> Cases() {
    // Run b starts on the 115 coins and 40 gems at which run a ended. The case of the stale total
    // starts b on 100 coins instead, so 115 is stored although two earnings of 15 on 100 come to
    // 130.
    const std::string twoRuns = RunOf("a", 100, 50) + RunOf("b", 115, 40);
    // Both runs in full: 100 + 15 + 15 = 130 coins, 50 - 10 - 10 = 30 gems and 3 + 3 = 6 points.
    // Where the gem change of one run is missing, the totals carry 40 gems, so that the missing
    // position is the single thing to find.
    const StoredTotals all{130, 30, 6};
    return {
        {"all applied", twoRuns, {{"u", "a", 4}, {"u", "b", 4}}, all, ""},
        {"a killed run's last change never saved",
         RunOf("a", 100, 50) + RunOf("b", 115, 50),
         {{"u", "a", 3}, {"u", "b", 4}},
         {130, 40, 6},
         ""},
        {"the live run's last change not applied",
         twoRuns,
         {{"u", "a", 4}, {"u", "b", 3}},
         {130, 40, 6},
         "never applied journal b from 4 to 4"},
        {"a killed run's saved change lost",
         twoRuns,
         {{"u", "a", 2}, {"u", "b", 4}},
         {130, 40, 6},
         "never applied journal a from 3 to 3"},
        {"more applied than was made", twoRuns, {{"u", "a", 5}, {"u", "b", 4}}, all, "made only to 4"},
        {"a journal that no game made",
         twoRuns,
         {{"u", "a", 4}, {"u", "b", 4}, {"u", "c", 1}},
         all,
         "journal c, which no game made"},
        {"another user's journals are not ours", twoRuns, {{"u", "a", 4}, {"u", "b", 4}, {"v", "c", 9}}, all, ""},
        {"coins on a stale total",
         RunOf("a", 100, 50) + RunOf("b", 100, 40),
         {{"u", "a", 4}, {"u", "b", 4}},
         {115, 30, 6},
         "115 coins, where what was earned and spent comes to 130"},
        {"points applied twice", twoRuns, {{"u", "a", 4}, {"u", "b", 4}}, {130, 30, 9}, "9 points"},
        {"points stop at zero",
         R"({"started": 1}
{"journal": "a", "position": 1, "change": "TotalPoint", "value": -1}
{"journal": "a", "position": 2, "change": "TotalPoint", "value": 1}
)",
         {{"u", "a", 2}},
         {{}, {}, 1},
         ""},
        {"a later run that numbers on in an earlier one's journal",
         RunOf("a", 100, 50) + R"({"started": 2}
{"journal": "a", "position": 5, "change": "TotalPoint", "value": 3}
)",
         {{"u", "a", 5}},
         {115, 40, 6},
         "run 1 went on with journal a of run 0"},
        {"a journal that skips a place",
         R"({"started": 1}
{"journal": "a", "position": 1, "change": "TotalPoint", "value": 1}
{"journal": "a", "position": 3, "change": "TotalPoint", "value": 1}
)",
         {{"u", "a", 3}},
         {{}, {}, 2},
         "journal a went from 1 to 3"},
        {"a grant paid by the run that owed it",
         RunOf("a", 100, 50) + OwedOf("chest 1", 20, 0) + PaidOf("a", 5, "chest 1", 115, 40, 20, 0),
         {{"u", "a", 6}},
         {135, 40, 3},
         ""},
        {"a grant that a kill cut off, paid at the next start",
         RunOf("a", 100, 50) + OwedOf("chest 1", 20, 0) + RunOf("b", 115, 40) + OwedOf("chest 1", 20, 0) +
             PaidOf("b", 5, "chest 1", 130, 30, 20, 0),
         {{"u", "a", 4}, {"u", "b", 6}},
         {150, 30, 6},
         ""},
        {"a grant whose save a kill came before, paid again at the next start",
         RunOf("a", 100, 50) + OwedOf("chest 1", 20, 0) + PaidOf("a", 5, "chest 1", 115, 40, 20, 0) +
             RunOf("b", 115, 40) + PaidOf("b", 5, "chest 1", 130, 30, 20, 0),
         {{"u", "a", 4}, {"u", "b", 6}},
         {150, 30, 6},
         ""},
        {"a grant that a kill lost",
         RunOf("a", 100, 50) + OwedOf("chest 1", 20, 0) + RunOf("b", 115, 40),
         {{"u", "a", 4}, {"u", "b", 4}},
         {130, 30, 6},
         "the grant of 20 coins and 0 gems from small_chest that run 0 owed never reached the server"},
        {"a grant paid twice",
         RunOf("a", 100, 50) + OwedOf("chest 1", 20, 0) + PaidOf("a", 5, "chest 1", 115, 40, 20, 0) +
             RunOf("b", 135, 40) + PaidOf("b", 5, "chest 1", 150, 30, 20, 0),
         {{"u", "a", 6}, {"u", "b", 6}},
         {170, 30, 6},
         "was paid 2 times"},
        {"a grant paid short",
         RunOf("a", 100, 50) + OwedOf("purchase 7", 0, 80) + PaidOf("a", 5, "purchase 7", 115, 40, 0, 70),
         {{"u", "a", 6}},
         {115, 110, 3},
         "was paid as 0 coins and 70 gems"},
        {"a chest bought with gems, paid with its price and counted",
         RunOf("a", 100, 50) + kOwedChest + kPaidChest + kCountedChest,
         {{"u", "a", 8}},
         {145, 25, 3},
         ""},
        {"a chest left uncounted",
         RunOf("a", 100, 50) + kOwedChest + kPaidChest,
         {{"u", "a", 7}},
         {145, 25, 3},
         "counted 0 opened chests"},
        {"an exchange that took its gems and gave no coins",
         RunOf("a", 100, 50) + R"({"owed": "exchange 3", "coin": 100, "gem": 0, "from": "coins_100", "price": 10}
{"journal": "a", "position": 5, "change": "TotalGem", "value": 30, "before": 40, "grant": "exchange 3"}
)",
         {{"u", "a", 5}},
         {115, 30, 3},
         "was paid as 0 coins and -10 gems"},
        {"a won match settled once",
         RunOf("a", 100, 50) + SettledOf("match 1", "a", 5, 115),
         {{"u", "a", 10}},
         {160, 40, 6},
         ""},
        {"a won match whose earned chest went uncounted",
         RunOf("a", 100, 50) + SettledOf("match 1", "a", 5, 115, false),
         {{"u", "a", 9}},
         {160, 40, 6},
         "booked 2 goals and 3 points, 1 played, 1 won and 0 earned chests"},
        {"a match settled again when it came back after a restart",
         RunOf("a", 100, 50) + SettledOf("match 1", "a", 5, 115) + RunOf("b", 160, 40) +
             SettledOf("match 2", "b", 5, 175),
         {{"u", "a", 10}, {"u", "b", 10}},
         {220, 30, 12},
         "match g/7/1 was settled again by run 1"},
        {"a desync",
         R"({"started": 1}
{"desync": "Checksums differ at tick 60: [0] 0000000000000001 [1] 0000000000000002"}
)",
         {},
         {},
         "a match desynced: Checksums differ at tick 60"},
    };
}

TEST(LedgerAudit, CountsWhatTheServerAppliedAndFindsWhatDiffers) {
    for (const Case& example : Cases()) {
        // The audit is asked about user "u", so a row of user "v" must not count as a journal that
        // no game made.
        const std::vector<std::string> problems =
            Audit(PlayerLedger::Parse(example.ledger, example.name), "u", example.journals, example.totals);
        if (*example.problem == '\0') {
            EXPECT_THAT(problems, IsEmpty()) << example.name;
        } else {
            // ElementsAre with one matcher also fixes the number of problems at one, so a fault
            // that sets off a second, misleading message fails the case.
            EXPECT_THAT(problems, ElementsAre(HasSubstr(example.problem))) << example.name;
        }
    }
}

// One journal in common is enough to know the user, and the position reached in it does not
// matter. Journals that the ledger does not mention are passed over, no match gives nullopt, and
// matches for two users throw, since the ledger belongs to one player.
TEST(LedgerAudit, KnowsTheUserByTheJournalsAndRefusesTwo) {
    const PlayerLedger ledger = PlayerLedger::Parse(RunOf("a", 100, 50) + RunOf("b", 115, 20), "ledger");
    EXPECT_EQ(UserOfLedger(ledger, {{"v", "c", 1}, {"u", "b", 2}}), "u");
    EXPECT_EQ(UserOfLedger(ledger, {{"v", "c", 1}}), std::nullopt);
    EXPECT_THROW(UserOfLedger(ledger, {{"u", "a", 1}, {"v", "b", 1}}), std::runtime_error);
}

TEST(LedgerAudit, RefusesALineThatIsNotTheDrives) {
    // The line is valid JSON but has no "value", and must not be read as a change to 0.
    EXPECT_THROW(PlayerLedger::Parse(R"({"journal": "a", "position": 1, "change": "TotalPoint"})", "ledger"),
                 std::runtime_error);
    // The second line breaks off in the middle. The good line before it does not save the ledger:
    // parsing throws and returns no part of it.
    EXPECT_THROW(PlayerLedger::Parse("{\"started\": 1}\n{\"journal\": \"a\"", "ledger"), std::runtime_error);
}

}  // namespace
}  // namespace korvalen

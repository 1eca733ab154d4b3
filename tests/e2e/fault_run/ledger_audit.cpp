/*
 * Compares what a player's games wrote down with what the server stored. Parse numbers the runs
 * and tags each change and grant with its run, and UserOfLedger finds the account through the
 * journal names. Audit then goes through the journals, the grants, the settled matches and the
 * totals. Its first pass records how far the server came in each journal, and the grants and
 * totals count only changes up to there. Audit gathers problems in a list instead of stopping at
 * the first, so one call can report several.
 */
#include "e2e/fault_run/ledger_audit.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ranges>

#include <fmt/core.h>

#include "base/data_node.h"

namespace korvalen {
namespace {

// The run that began a journal and the last position written to it.
struct JournalSpan {
    int run = 0;
    int64_t last = 0;
};

// Walks the changes in ledger order and reports a journal shared between runs or a gap in its
// positions.
std::map<std::string, JournalSpan> SpansOf(const PlayerLedger& ledger, std::vector<std::string>& problems) {
    std::map<std::string, JournalSpan> spans;
    for (const PlayerLedger::Change& change : ledger.changes) {
        // Starting from 0 makes 1 the only valid first position.
        const auto [span, isNew] = spans.try_emplace(change.journal, JournalSpan{change.run, 0});
        if (span->second.run != change.run) {
            problems.push_back(
                fmt::format("run {} went on with journal {} of run {}", change.run, change.journal, span->second.run));
        }
        if (change.position != span->second.last + 1) {
            problems.push_back(
                fmt::format("journal {} went from {} to {}", change.journal, span->second.last, change.position));
        }
        // Taken over even after a gap, so that it is reported once: positions 1, 2, 4, 5 give only
        // "from 2 to 4".
        span->second.last = change.position;
    }
    return spans;
}

// How many of a journal's last changes a kill may have come before the save of: the last, or all those of the grant
// that it pays, which are saved together.
int64_t LastSaveOf(const PlayerLedger& ledger, const std::string& journal) {
    int64_t count = 0;
    // Unset until the journal's newest change is seen, which tells that apart from a change that
    // pays no grant.
    std::optional<std::string> grant;
    for (const PlayerLedger::Change& change : std::views::reverse(ledger.changes)) {
        if (change.journal != journal) continue;
        // A change without a grant is a save of its own. Grants "b", "a", "a" at the end of a
        // journal give 2, while "a", "a" and then none give 1.
        if (grant && (grant->empty() || *grant != change.grant)) break;
        grant = change.grant;
        ++count;
    }
    return count;
}

}  // namespace

PlayerLedger PlayerLedger::Parse(std::string_view text, const std::string& source) {
    PlayerLedger ledger;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        // The last line may lack its newline; find then gives npos, and min ends the line with the
        // text.
        end = std::min(text.find('\n', start), text.size());
        const DataNode line = DataNode::Parse(text.substr(start, end - start), source);
        // A line is told by the key it has. One with none of the first three is read as a change,
        // and must then have that one's keys.
        if (line.Has("started")) {
            ++ledger.runs;
        } else if (line.Has("owed")) {
            PlayerLedger::Grant grant{.id = line["owed"].AsString(),
                                      .coin = line["coin"].AsInt(),
                                      .gem = line["gem"].AsInt(),
                                      .from = line["from"].AsString(),
                                      .price = line.Has("price") ? line["price"].AsInt() : 0,
                                      .opensChest = line.Has("opensChest") && line["opensChest"].AsBool(),
                                      .settlesMatch = line.Has("settlesMatch") && line["settlesMatch"].AsBool(),
                                      .goal = line.Has("goal") ? line["goal"].AsInt() : 0,
                                      .point = line.Has("point") ? line["point"].AsInt() : 0,
                                      .winsMatch = line.Has("winsMatch") && line["winsMatch"].AsBool(),
                                      .earnsChest = line.Has("earnsChest") && line["earnsChest"].AsBool(),
                                      .run = ledger.runs - 1};
            // A later run that saves the profile before it has paid an earlier one's grant tells of it again.
            if (std::ranges::count(ledger.grants, grant.id, &PlayerLedger::Grant::id) == 0) {
                ledger.grants.push_back(std::move(grant));
            }
        } else if (line.Has("desync")) {
            ledger.desyncs.push_back(line["desync"].AsString());
        } else {
            Change change{.journal = line["journal"].AsString(),
                          .position = line["position"].AsInt64(),
                          .type = line["change"].AsString(),
                          .run = ledger.runs - 1};
            // Without this, a change before the first start line would be kept with run -1.
            line.Require(ledger.runs > 0, "comes before any run");
            // A value that is not a number leaves the field empty; the change still holds its
            // position in the journal.
            if (const auto value = line.Find("value"); value && value->IsNumber()) change.value = value->AsInt();
            if (const auto before = line.Find("before")) change.before = before->AsInt();
            if (const auto grant = line.Find("grant")) change.grant = grant->AsString();
            ledger.changes.push_back(std::move(change));
        }
    }
    return ledger;
}

PlayerLedger PlayerLedger::Read(const Path& file) {
    // When ReadFile gives nothing, the ledger is empty and has no runs.
    return Parse(ReadFile(file).value_or(""), file.string());
}

std::optional<std::string> UserOfLedger(const PlayerLedger& ledger, const std::vector<StoredJournal>& journals) {
    std::optional<std::string> user;
    for (const StoredJournal& stored : journals) {
        const bool isOurs = std::ranges::any_of(
            ledger.changes, [&](const PlayerLedger::Change& change) { return change.journal == stored.journal; });
        // Several journals of one user are normal, since each run should have its own. Only a
        // second, different user is an error.
        if (!isOurs || user == stored.user) continue;
        if (user)
            throw std::runtime_error(fmt::format("the journals of one game belong to {} and {}", *user, stored.user));
        user = stored.user;
    }
    return user;
}

std::vector<std::string> Audit(const PlayerLedger& ledger, const std::string& user,
                               const std::vector<StoredJournal>& journals, const StoredTotals& totals) {
    std::vector<std::string> problems;
    for (const std::string& desync : ledger.desyncs) problems.push_back("a match desynced: " + desync);

    // How far the server has come in each journal.
    const std::map<std::string, JournalSpan> spans = SpansOf(ledger, problems);
    std::map<std::string, int64_t> applied;
    for (const StoredJournal& stored : journals) {
        // The list holds journals of all users, and the others' must not count here.
        if (stored.user != user) continue;
        applied[stored.journal] = stored.lastApplied;
        const auto span = spans.find(stored.journal);
        if (span == spans.end()) {
            problems.push_back(fmt::format("the server applied journal {}, which no game made", stored.journal));
        } else if (stored.lastApplied > span->second.last) {
            problems.push_back(fmt::format("the server applied journal {} to {}, which the game made only to {}",
                                           stored.journal, stored.lastApplied, span->second.last));
        }
    }
    for (const auto& [journal, span] : spans) {
        // A journal that the server does not know counts as applied to 0, so all of its saved
        // changes are reported.
        const int64_t reached = applied.contains(journal) ? applied[journal] : 0;
        // A run that another one followed is taken as killed. Of three runs, if run 0 wrote up to
        // 12 and its last two changes pay one grant, the server must have reached 10; run 2, the
        // last, must be applied in full.
        const bool wasKilled = span.run < ledger.runs - 1;
        const int64_t saved = span.last - (wasKilled ? LastSaveOf(ledger, journal) : 0);
        if (reached < saved) {
            problems.push_back(fmt::format("the server never applied journal {} from {} to {}, which run {} saved",
                                           journal, reached + 1, saved, span.run));
        }
    }

    // Relies on the server applying a journal in order, so that one number stands for every
    // position up to it.
    const auto isApplied = [&](const PlayerLedger::Change& change) {
        const auto reached = applied.find(change.journal);
        return reached != applied.end() && change.position <= reached->second;
    };
    for (const PlayerLedger::Grant& grant : ledger.grants) {
        // Each payment of a grant is a run of its changes in one journal, saved together.
        int payments = 0;
        std::map<std::string, int> counted;      // changes, by their kind
        std::map<std::string, int64_t> amounts;  // by the total or the sum that they change
        for (size_t index = 0; index < ledger.changes.size(); ++index) {
            const PlayerLedger::Change& change = ledger.changes[index];
            if (change.grant != grant.id || !isApplied(change)) continue;
            const PlayerLedger::Change* earlier = index > 0 ? &ledger.changes[index - 1] : nullptr;
            // A payment begins where the change just before it in the ledger has another grant or
            // another journal. Positions 5 to 7 of one journal are one payment; the same grant in
            // a later run's journal is a second.
            if (!earlier || earlier->grant != grant.id || earlier->journal != change.journal) ++payments;
            ++counted[change.type];
            // A new total counts by what it adds, so 150 to 170 books 20. Goal and TotalPoint
            // carry the amount itself when they have no earlier total.
            if (change.value && change.before) {
                amounts[change.type] += *change.value - *change.before;
            } else if (change.value && (change.type == "Goal" || change.type == "TotalPoint")) {
                amounts[change.type] += *change.value;
            }
        }
        // Kinds that never came up read as 0 through operator[]. The order must match that of owed
        // and of the message below, since they are matched by index.
        const std::array booked{amounts["Goal"], amounts["TotalPoint"], int64_t{counted["AttemptCount"]},
                                int64_t{counted["WinCount"]}, int64_t{counted["ChestEarnedCount"]}};
        const std::array owed{int64_t{grant.goal}, int64_t{grant.point}, int64_t{grant.settlesMatch},
                              int64_t{grant.winsMatch}, int64_t{grant.earnsChest}};
        const std::string price = grant.price != 0 ? fmt::format(" for {} gems", grant.price) : "";
        const std::string what = fmt::format("the grant of {} coins and {} gems{} from {} that run {} owed", grant.coin,
                                             grant.gem, price, grant.from, grant.run);
        // Only the first mismatch of a grant is told, as the amounts mean little unless it was
        // paid exactly once.
        if (payments == 0) {
            problems.push_back(what + " never reached the server");
        } else if (payments != 1) {
            problems.push_back(fmt::format("{} was paid {} times", what, payments));
        } else if (amounts["TotalCoin"] != grant.coin || amounts["TotalGem"] != grant.gem - grant.price) {
            problems.push_back(
                fmt::format("{} was paid as {} coins and {} gems", what, amounts["TotalCoin"], amounts["TotalGem"]));
        } else if (counted["ChestOpenCount"] != (grant.opensChest ? 1 : 0)) {
            problems.push_back(fmt::format("{} counted {} opened chests", what, counted["ChestOpenCount"]));
        } else if (booked != owed) {
            problems.push_back(fmt::format("{} booked {} goals and {} points, {} played, {} won and {} earned chests",
                                           what, booked[0], booked[1], booked[2], booked[3], booked[4]));
        }
    }

    // A match that comes again after a restart, as a rejoin brings it, must not be settled again.
    std::map<std::string, int> settlements;
    for (const PlayerLedger::Grant& grant : ledger.grants) {
        // Grants are unique by id, so two with the same source are two settlements of one match.
        // Comparing with 2 reports a match once, even if it is settled a third time.
        if (grant.settlesMatch && ++settlements[grant.from] == 2) {
            problems.push_back(fmt::format("{} was settled again by run {}", grant.from, grant.run));
        }
    }

    // Replays the applied changes from a new player's totals, whether or not they pay a grant.
    int64_t coins = kStartCoins;
    int64_t gems = kStartGems;
    int64_t points = 0;
    for (const PlayerLedger::Change& change : ledger.changes) {
        if (!isApplied(change)) continue;
        const bool isTotal = change.type == "TotalCoin" || change.type == "TotalGem";
        // Both numbers are needed for the difference; a total without them is reported and left
        // out of the sum.
        if (isTotal && !(change.value && change.before)) {
            problems.push_back(fmt::format("{} {} lacks its totals", change.journal, change.position));
        } else if (change.type == "TotalCoin") {
            coins += *change.value - *change.before;
        } else if (change.type == "TotalGem") {
            gems += *change.value - *change.before;
        } else if (change.type == "TotalPoint" && change.value) {
            // Clamped at each step, which makes the order matter: 5, then -8, then +3 gives 3,
            // where clamping only the sum would give 0.
            points = std::clamp<int64_t>(points + *change.value, 0, INT_MAX);
        }
    }
    const auto compare = [&](const char* what, int64_t expected, int64_t stored) {
        if (stored != expected) {
            problems.push_back(fmt::format("the server has {} {}, where what was earned and spent comes to {}", stored,
                                           what, expected));
        }
    };
    // Coins and Gems fall back on the same start values, so a player with nothing stored and no
    // applied changes passes.
    compare("coins", coins, totals.Coins());
    compare("gems", gems, totals.Gems());
    compare("points", points, totals.points);
    return problems;
}

}  // namespace korvalen

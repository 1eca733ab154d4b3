#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

namespace korvalen {

// What korvalen-drive's ledger says of one player's games, one run after another.
struct PlayerLedger {
    struct Change {
        std::string journal;
        int64_t position = 0;
        std::string type;
        std::optional<int> value;
        std::optional<int> before;  // the total that a new total replaces
        std::string grant;          // that it pays, if any
        int run = 0;                // counted from 0
    };

    // Coins and gems that the profile owed, as a chest, a gem pack, an exchange or a match granted them, with the gems
    // paid for them, the chest that they open and what the match adds.
    struct Grant {
        std::string id;
        int coin = 0;
        int gem = 0;
        std::string from;
        int price = 0;
        bool opensChest = false;
        bool settlesMatch = false;
        int goal = 0;
        int point = 0;
        bool winsMatch = false;
        bool earnsChest = false;
        int run = 0;  // that first owed it
    };

    std::vector<Change> changes;  // in the order in which they were made
    std::vector<Grant> grants;    // each once
    std::vector<std::string> desyncs;
    int runs = 0;

    // Throws on a line that is not the drive's.
    static PlayerLedger Parse(std::string_view text, const std::string& source);
    static PlayerLedger Read(const Path& file);
};

// What the server has stored: how far it has applied each journal of any user, and a user's totals.
struct StoredJournal {
    std::string user;
    std::string journal;
    int64_t lastApplied = 0;
};

// What a player object that has none of them counts as.
constexpr int64_t kStartCoins = 100;
constexpr int64_t kStartGems = 50;

struct StoredTotals {
    std::optional<int64_t> coins;
    std::optional<int64_t> gems;
    int64_t points = 0;

    int64_t Coins() const { return coins.value_or(kStartCoins); }
    int64_t Gems() const { return gems.value_or(kStartGems); }
};

// The user whose journals the server has from this ledger; nothing when it has none. Throws when they are several.
std::optional<std::string> UserOfLedger(const PlayerLedger& ledger, const std::vector<StoredJournal>& journals);

// Settles a player's account. A change counts once the server has applied its place in the journal. Only the last
// change of a run that was killed may be missing, since the kill may have come before the journal saved it; the
// server must have every other one, and nothing more. The totals must then be a new player's plus what the counted
// changes earned and spent. Each grant that the profile owed must have been paid, once and in full, with its price, its
// opened chest and what its match adds, whichever run paid it, and no match settled twice. Gives what is wrong, if
// anything.
std::vector<std::string> Audit(const PlayerLedger& ledger, const std::string& user,
                               const std::vector<StoredJournal>& journals, const StoredTotals& totals);

}  // namespace korvalen

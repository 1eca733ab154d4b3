#pragma once

#include <map>

#include "base/files.h"
#include "profile/data/player_data.h"

namespace korvalen::drive {

// An account of the game that a test can settle after killing it at any moment: a JSON object a line for each change to
// the player object, with its place in the journal, the grant that it pays if any and, for coins and gems, the total
// that the game had before it; one for each grant of coins and gems or a match's settlement that the profile owes; and
// one for each desync. A change is written before the journal saves it, and a grant once the profile has saved it,
// each line at once and whole, so that a kill never leaves out a change that the server may yet apply, nor a grant
// that it must. Main thread; one for the process.
class Ledger {
public:
    // Appends to the file. Throws FileError.
    explicit Ledger(const Path& file);
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    ~Ledger();

    // Told by whoever observes the profile's grants.
    void Owe(const OwedGrant& grant) const;

    // The totals that the changes of the grant last described lead to.
    struct GrantTotals {
        std::string grant;
        std::map<std::string, int> reached;
    };

private:
    void Write(std::string line) const;

    int _descriptor;
    GrantTotals _grantTotals;
};

}  // namespace korvalen::drive

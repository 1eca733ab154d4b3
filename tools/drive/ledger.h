#pragma once

#include "base/files.h"

namespace korvalen::drive {

// An account of the game that a test can settle after killing it at any moment: a JSON object a line for each change to
// the player object, with its place in the journal and, for coins and gems, the total that the game had before it; and
// one for each desync. A change is written before the journal saves it, each line at once and whole, so that a kill
// never leaves out a change that the server may yet apply. Main thread; one for the process.
class Ledger {
public:
    // Appends to the file. Throws FileError.
    explicit Ledger(const Path& file);
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    ~Ledger();

private:
    void Write(std::string line) const;

    int _descriptor;
};

}  // namespace korvalen::drive

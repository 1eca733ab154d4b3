#pragma once

#include "probe/bench.h"

namespace korvalen::probe {

// What an attack found. It held when the server kept from the attacker what the design keeps from them, and still gave
// the others what they are owed.
struct Verdict {
    bool held = false;
    std::string detail;
};

// Each makes accounts of its own, tries one way in with a bounded number of messages over at most a few seconds, and
// says whether the server held. Rooms are made for this version of the game alone.
Verdict LocateStranger(Bench& bench, const std::string& version);
Verdict ChurnRooms(Bench& bench, const std::string& version);
Verdict GuessPasswords(Bench& bench, const std::string& version);
Verdict HoardSeats(Bench& bench, const std::string& version);
Verdict FloodFriendLookups(Bench& bench, const std::string& version);

}  // namespace korvalen::probe

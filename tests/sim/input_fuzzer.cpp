/*
 * Hands the fuzz data to seat 0, one input per tick, and stops once the frame has no gameplay.
 */
#include <algorithm>

#include "sim/fuzzed_match.h"

using namespace korvalen;
using namespace korvalen::sim;

// Plays the bytes as one input after another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptedMatch& match = MatchAtKickOff();
    // A tail shorter than kInputSize is dropped, so the copy stays inside the data.
    for (size_t offset = 0; offset + lockstep::kInputSize <= size; offset += lockstep::kInputSize) {
        std::copy_n(data + offset, lockstep::kInputSize, match.inputs.seats[0].bytes.begin());
        match.Tick();
        if (match.frame.GetGameplay() == nullptr) break;
    }
    return 0;
}

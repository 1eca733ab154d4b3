#include "sim/fuzzed_match.h"

using namespace korvalen;
using namespace korvalen::sim;

// Whatever takes over a bot's seat, the match must go on and fit a snapshot.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptedMatch& match = MatchAtKickOff();
    match.Send(3, Bytes(data, data + size));
    match.Tick(3);
    match.frame.Deserialize(match.frame.Serialize());
    return 0;
}

#include "sim/fuzzed_match.h"

using namespace korvalen;
using namespace korvalen::sim;

// Decodes the bytes as they are and as changes to a sound snapshot; what is accepted must be safe to simulate.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Bytes kSound = MatchAtKickOff().frame.Serialize();
    for (const Bytes& bytes : {Bytes(data, data + size), Corrupted(kSound, {data, size})}) {
        ScriptedMatch& match = MatchAtKickOff();
        try {
            match.frame.Deserialize(bytes);
        } catch (const std::logic_error&) {
            continue;
        }
        match.Tick(5);
    }
    return 0;
}

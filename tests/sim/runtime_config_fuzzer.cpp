#include "sim/fuzzed_match.h"

using namespace korvalen;
using namespace korvalen::sim;

// Decodes the bytes as they are and as changes to a sound configuration; what is accepted must start.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AbortOnLoggedErrors();
    static const Bytes kSound = RuntimeConfig::ToByteArray(ScriptedMatch::Config("GameplayTeams3vs3"));
    for (const Bytes& bytes : {Bytes(data, data + size), Corrupted(kSound, {data, size})}) {
        try {
            ScriptedMatch match(RuntimeConfig::FromByteArray(bytes));
            match.inputs = {};
            match.TickUntil(EGameplayState::Warmup);
        } catch (const std::logic_error&) {
            // Refused, as it should be.
        }
    }
    return 0;
}

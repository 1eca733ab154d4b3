#pragma once

#include "protocol/rooms/properties.h"

namespace korvalen::protocol {

// The one room property that the server reads too: the master sets it to start the match, and until then the room has
// no relay.
inline constexpr const char* kStartKey = "S";

inline bool IsFlagSet(const Properties& properties, std::string_view key) {
    const bool* flag = FindProperty<bool>(properties, key);
    return flag && *flag;
}

}  // namespace korvalen::protocol

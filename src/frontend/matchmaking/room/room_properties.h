#pragma once

#include <optional>
#include <stdexcept>

#include "platform/rooms/room_types.h"
#include "protocol/rooms/flags.h"

// The properties of a room, which its master writes. Every member relies on these keys and types.
namespace korvalen {

inline constexpr const char* kGameplayKey = "G";  // text: the GUID of the gameplay settings
inline constexpr const char* kGameTypeKey = "T";  // integer: a MatchmakingType
inline constexpr const char* kConfigKey = "C";    // bytes: a RuntimeConfig
inline constexpr const char* kPremadeKey = "P";   // bytes: a MatchmakingPremade

using protocol::IsFlagSet;
using protocol::kStartKey;

// A record that a peer wrote. Nothing when it is missing, of another type, or refused by Record::FromByteArray.
template <class Record>
std::optional<Record> DecodeProperty(const Properties& properties, std::string_view key) {
    const Bytes* bytes = FindProperty<Bytes>(properties, key);
    if (!bytes) return std::nullopt;
    try {
        return Record::FromByteArray(*bytes);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace korvalen

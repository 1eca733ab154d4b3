#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/bytes.h"

namespace korvalen::protocol {

// The empty value, `{}`, occurs only in a change, where it removes its key.
using PropertyValue = std::variant<std::monostate, bool, int32_t, std::string, Bytes>;

// The custom properties of a room or a player, or a change to them.
using Properties = std::map<std::string, PropertyValue, std::less<>>;

// Null when the key is missing or holds another type.
template <class T>
const T* FindProperty(const Properties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
}

void ApplyChanges(Properties& properties, const Properties& changes);

// Roughly the memory that they take.
size_t SizeOf(const PropertyValue& value);
size_t SizeOf(const Properties& properties);

}  // namespace korvalen::protocol

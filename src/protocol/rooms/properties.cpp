/*
 * Merges a change into a property map and estimates a map's size. The merge goes key by key: an
 * empty value erases, any other replaces or adds, and keys that the change does not name stay as
 * they are.
 */
#include "protocol/rooms/properties.h"

namespace korvalen::protocol {

void ApplyChanges(Properties& properties, const Properties& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            properties.erase(key);
        } else {
            properties.insert_or_assign(key, value);
        }
    }
}

size_t SizeOf(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return text->size();
    if (const auto* bytes = std::get_if<Bytes>(&value)) return bytes->size();
    return sizeof(int32_t);
}

size_t SizeOf(const Properties& properties) {
    // A flat allowance per entry, so a flag under a one-letter key counts 100 + 1 + 4 = 105.
    constexpr size_t kEntrySize = 100;
    size_t size = 0;
    for (const auto& [key, value] : properties) size += kEntrySize + key.size() + SizeOf(value);
    return size;
}

}  // namespace korvalen::protocol

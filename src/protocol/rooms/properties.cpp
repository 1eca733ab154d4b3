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

}  // namespace korvalen::protocol

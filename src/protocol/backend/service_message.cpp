/*
 * Reads a message's values by position and kind. The getters check the index before they touch the
 * vector and leave the kind to IntOf and TextOf, so a short message and a mistyped one both end in
 * MalformedMessage.
 */
#include "protocol/backend/service_message.h"

namespace korvalen::protocol {

int IntOf(const ServiceValue& value) {
    RequireWellFormed(std::holds_alternative<int>(value), "a value is not a number");
    return std::get<int>(value);
}

const std::string& TextOf(const ServiceValue& value) {
    RequireWellFormed(std::holds_alternative<std::string>(value), "a value is not a text");
    return std::get<std::string>(value);
}

int ServiceMessage::GetInt(size_t index) const {
    RequireWellFormed(index < values.size(), "a value is missing");
    return IntOf(values[index]);
}

// The reference points into values, so it lasts only while that element stays unchanged.
const std::string& ServiceMessage::GetString(size_t index) const {
    RequireWellFormed(index < values.size(), "a value is missing");
    return TextOf(values[index]);
}

}  // namespace korvalen::protocol

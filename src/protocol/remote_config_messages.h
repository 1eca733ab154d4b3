#pragma once

#include "protocol/wire/message.h"

namespace korvalen::protocol {

// Numbers are in decimal.
using ConfigValues = std::map<std::string, std::string>;

// Needs no login.
struct FetchRemoteConfig {
    static constexpr MessageType kType = TypeOf(Topic::RemoteConfig, 0);
    using Reply = ConfigValues;
};

}  // namespace korvalen::protocol

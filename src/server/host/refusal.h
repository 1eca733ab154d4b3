#pragma once

#include "protocol/wire/message.h"

namespace korvalen::server {

// Thrown while handling a request, to answer it with a failure.
class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    protocol::Failure AsFailure() const { return {_code, what()}; }

private:
    int _code;
};

inline void RefuseUnless(bool condition, int code, const char* message) {
    if (!condition) throw Refusal(code, message);
}

}  // namespace korvalen::server

#pragma once

#include <string>

namespace korvalen {

// The message of the Error that the action throws, or "no error".
template <class Error, class Action>
std::string ErrorMessage(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace korvalen

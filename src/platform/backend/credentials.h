#pragma once

#include <string>

namespace korvalen {

// The generated user name and password of a device's account. Never to be logged or stored in the clear.
struct Credentials {
    std::string username;
    std::string password;

    bool operator==(const Credentials&) const = default;
    void Describe(auto& fields) { fields(username, password); }
};

}  // namespace korvalen

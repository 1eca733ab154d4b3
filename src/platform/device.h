#pragma once

#include <functional>
#include <string>

namespace korvalen {

// What the game asks about the machine that it runs on; a service of the scene.
struct Device {
    std::string applicationVersion;
    bool isPhone = false;

    // Whether there is a network by which the server might be reached.
    std::function<bool()> isNetworkReachable = [] { return true; };
};

// Whether an interface that could lead to the host is up. Loopback counts, for a host on this machine.
bool HasNetworkFor(const std::string& host);

}  // namespace korvalen

#include "platform/device.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace korvalen {

bool HasNetworkFor(const std::string& host) {
    if (host == "localhost" || host == "::1" || host.starts_with("127.")) return true;

    // Where the interfaces cannot be listed, trying to connect is the only way to know.
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if ((each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

}  // namespace korvalen

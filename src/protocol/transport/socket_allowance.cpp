#include "protocol/transport/socket_allowance.h"

#include <sys/resource.h>

namespace korvalen::protocol {

void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace korvalen::protocol

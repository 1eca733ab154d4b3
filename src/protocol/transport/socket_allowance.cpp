/*
 * Raises the soft limit on open files to the hard one, which needs no privilege, and reads back
 * what is in force.
 */
#include "protocol/transport/socket_allowance.h"

#include <algorithm>
#include <limits>

#include <sys/resource.h>

namespace korvalen::protocol {

int AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    // An unlimited allowance exceeds an int, so it is capped.
    return static_cast<int>(std::min<rlim_t>(files.rlim_cur, std::numeric_limits<int>::max()));
}

}  // namespace korvalen::protocol

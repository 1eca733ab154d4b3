/*
 * Finds a port number that both a TCP and a UDP socket can bind on loopback, trying up to 20
 * times.
 */
#include "support/free_port.h"

#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvalen {
namespace {

bool Binds(int socket, uint16_t port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    return bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

uint16_t FreePort() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int stream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int datagrams = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        // Port 0 lets the kernel pick the TCP port, getsockname reads which one it was, and the
        // UDP socket then tries that same number.
        const bool isFree = Binds(stream, 0) && getsockname(stream, reinterpret_cast<sockaddr*>(&bound), &size) == 0 &&
                            Binds(datagrams, ntohs(bound.sin_port));
        // Both are closed before returning, so that the caller's server can bind the port.
        close(stream);
        close(datagrams);
        if (isFree) return ntohs(bound.sin_port);
    }
    throw std::runtime_error("No loopback port is free for TCP and UDP");
}

}  // namespace korvalen

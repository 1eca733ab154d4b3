/*
 * Runs korvalen-server as a child process and learns from the first line it prints where it
 * listens and what its fingerprint is. Arguments builds the command line and adds a default only
 * where the caller's own options do not name it. Both ways of stopping end in StopWith, which
 * signals the process and waits for it.
 */
#include "server/server_program.h"

#include <algorithm>
#include <csignal>
#include <sstream>

#include "server/test_server.h"

namespace korvalen {

namespace {

std::vector<std::string> Arguments(const Path& dataFolder, const protocol::HostAndPort& listen,
                                   const std::string& database, const std::vector<std::string>& more) {
    std::vector<std::string> arguments{"--listen", listen.ToString(), "--data-dir", dataFolder};
    if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
    arguments.insert(arguments.end(), more.begin(), more.end());
    // Matches are spread over several, whatever this machine's cores.
    if (std::ranges::find(more, "--network-threads") == more.end()) {
        arguments.insert(arguments.end(), {"--network-threads", std::to_string(kTestNetworkThreads)});
    }
    // The servers that share a test's database are all on this machine.
    if (!database.empty() && std::ranges::find(more, "--public-address") == more.end()) {
        arguments.insert(arguments.end(), {"--public-address", protocol::HostAndPort{listen.host, 0}.ToString()});
    }
    return arguments;
}

}  // namespace

ServerProgram::ServerProgram(const Path& dataFolder, const protocol::HostAndPort& listen, const std::string& database,
                             const std::vector<std::string>& more)
    : _process("korvalen-server", Arguments(dataFolder, listen, database, more)) {
    // Blocks until the server has printed its line, and throws if it ends without one.
    std::istringstream line(_process.ReadLine().value());
    for (std::string previous, word; line >> word; previous = word) {
        if (previous == "on") _endpoint.address = protocol::HostAndPort::Parse(word).value();
        if (previous == "fingerprint") _endpoint.fingerprint = word;
    }
}

int ServerProgram::AwaitExit() {
    // Its output ends with it.
    while (_process.ReadLine()) {
    }
    // A process that has already exited keeps its own exit code despite the signal.
    return StopWith(SIGKILL);
}

int ServerProgram::StopWith(int signal) {
    _process.Signal(signal);
    return _process.WaitForExit();
}

}  // namespace korvalen

#include "server/server_program.h"

#include <sstream>

namespace korvalen {

ServerProgram::ServerProgram(const Path& dataFolder, const protocol::HostAndPort& listen)
    : _process("korvalen-server", {"--listen", listen.ToString(), "--data-dir", dataFolder}) {
    std::istringstream line(_process.ReadLine().value());
    for (std::string previous, word; line >> word; previous = word) {
        if (previous == "on") _endpoint.address = protocol::HostAndPort::Parse(word).value();
        if (previous == "fingerprint") _endpoint.fingerprint = word;
    }
}

int ServerProgram::StopWith(int signal) {
    _process.Signal(signal);
    return _process.WaitForExit();
}

}  // namespace korvalen

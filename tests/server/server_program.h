#pragma once

#include "base/files.h"
#include "platform/net/network.h"
#include "support/child_process.h"

namespace korvalen {

// korvalen-server as a process of its own, for tests that signal it. It accepts connections from construction.
class ServerProgram {
public:
    // `database` is a PostgreSQL URL, or empty for the data folder's SQLite file. `more` are further options of
    // korvalen-server's, such as its region.
    explicit ServerProgram(const Path& dataFolder, const protocol::HostAndPort& listen = {"127.0.0.1", 0},
                           const std::string& database = "", const std::vector<std::string>& more = {});

    const ServerEndpoint& Endpoint() const { return _endpoint; }

    // Its exit code, or minus the signal.
    int StopWith(int signal);
    // Once it has stopped of its own accord, or minus SIGKILL if it has not within a child process's patience.
    int AwaitExit();

private:
    ChildProcess _process;
    ServerEndpoint _endpoint;
};

}  // namespace korvalen

/*
 * Starts a program with one end of a socket pair as its standard input and output, and keeps the
 * other end to write and read lines. The exit result is stored once the child is reaped, and both
 * Signal and WaitForExit depend on it.
 */
#include "support/child_process.h"

#include <cerrno>
#include <csignal>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"

namespace korvalen {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    const Path path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // A socket rather than pipes, because writing to it can fail without a SIGPIPE.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (_id = fork()) < 0) {
        throw FileError("start", path, errno);
    }
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 lack the close-on-exec flag, so they survive execv while the
        // original ends close.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and buffers inherited from
        // the test.
        _exit(127);
    }
    // With this copy open, the reader would never see the stream end when the child exits.
    close(ends[1]);
    _channel = ends[0];
    _output = LineReader(_channel);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    WaitForExit();
    close(_channel);
}

void ChildProcess::WriteLine(const std::string& line) const {
    const std::string text = line + '\n';
    send(_channel, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::Signal(int signal) const {
    // After reaping, the id may belong to another process.
    if (!_result) kill(_id, signal);
}

int ChildProcess::WaitForExit() {
    while (!_result) {
        int status = 0;
        if (waitpid(_id, &status, 0) < 0 && errno == EINTR) continue;
        // Exit code 3 gives 3, and death by SIGKILL gives -9.
        _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *_result;
}

}  // namespace korvalen

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/line_reader.h"

namespace korvalen {

// One of the project's programs, running beside the test. Its standard error is the test's. It is killed, at the
// latest, with this object or with the thread that started it.
class ChildProcess {
public:
    // Long enough for anything on a machine that is busy with other tests.
    static constexpr double kPatienceSeconds = 120;

    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int Id() const { return _id; }

    void WriteLine(const std::string& line) const;
    std::optional<std::string> ReadLine(double waitSeconds = kPatienceSeconds) { return _output.Next(waitSeconds); }

    void Signal(int signal) const;

    // Its exit code, or minus the signal that ended it.
    int WaitForExit();

private:
    int _id = 0;
    int _channel = -1;
    LineReader _output{-1};
    std::optional<int> _result;
};

}  // namespace korvalen

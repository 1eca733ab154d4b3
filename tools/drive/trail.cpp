/*
 * Keeps a text of a run's latest actions ready, and writes it to standard error once when the
 * process dies. Note rebuilds the text in a global buffer after each action, and Tell writes that
 * buffer out, called from the signal handler, the sanitizer's death callback or the watcher
 * thread. The constructor installs the handlers and then starts the watcher, and the destructor
 * undoes both in reverse order.
 */
#include "drive/trail.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace korvalen::drive {
namespace {

constexpr size_t kRememberedActions = 8;
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// What a dying process writes, made ready beforehand, since a signal handler may not allocate.
std::array<char, 4096> gReport;
std::atomic<size_t> gReportLength = 0;
std::atomic_flag gIsTold;
std::array<struct sigaction, kFatalSignals.size()> gPreviousActions;

void Tell() {
    // The first caller takes the flag, so later steps of the same death write nothing: Watch tells
    // and then aborts, and SIGABRT brings OnFatalSignal here again.
    if (gIsTold.test_and_set()) return;
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, gReport.data(), gReportLength);
}

void OnFatalSignal(int signal, siginfo_t* information, void* context) {
    for (size_t index = 0; index < kFatalSignals.size(); ++index) {
        if (kFatalSignals[index] != signal) continue;
        // A sanitizer's handler reports first, and tells the trail as it ends the process.
        const struct sigaction previous = gPreviousActions[index];
        // The earlier handler is put back before it is called, so that if it raises the signal
        // anew, this one does not run again.
        sigaction(signal, &previous, nullptr);
        if ((previous.sa_flags & SA_SIGINFO) != 0) {
            previous.sa_sigaction(signal, information, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        }
    }
    Tell();
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs, so this one stays pending and takes its
    // default action once the handler returns.
    std::raise(signal);
}

void SetHandlers(bool isOn) {
    for (size_t index = 0; index < kFatalSignals.size(); ++index) {
        if (isOn) {
            struct sigaction action{};
            action.sa_sigaction = OnFatalSignal;
            action.sa_flags = SA_SIGINFO;
            sigemptyset(&action.sa_mask);
            sigaction(kFatalSignals[index], &action, &gPreviousActions[index]);
        } else {
            sigaction(kFatalSignals[index], &gPreviousActions[index], nullptr);
        }
    }
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(isOn ? Tell : nullptr);
#endif
}

}  // namespace

Trail::Trail(uint64_t seed, double longestFrameSeconds)
    : _seed(seed), _longestFrame(longestFrameSeconds), _lastBeat(_realTime.Seconds()) {
    Note("start");
    gIsTold.clear();
    SetHandlers(true);
    _watcher = std::thread([this] { Watch(); });
}

Trail::~Trail() {
    {
        // Set under the lock, so that the watcher cannot check the flag, miss the notification and
        // then wait out its second.
        const std::scoped_lock lock(_mutex);
        _hasEnded = true;
    }
    _ended.notify_one();
    _watcher.join();
    SetHandlers(false);
}

void Trail::Note(std::string action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
    if (_actions.size() > kRememberedActions) _actions.pop_front();

    std::string report = fmt::format("\nThe random run with seed {} had done, lately:\n", _seed);
    for (const std::string& done : _actions) report += "    " + done + '\n';
    // With the length at zero, a crash during the copy writes nothing, rather than a mix of old
    // and new text.
    gReportLength = 0;
    const size_t length = std::min(report.size(), gReport.size());
    std::memcpy(gReport.data(), report.data(), length);
    gReportLength = length;
}

void Trail::Beat() {
    const double now = _realTime.Seconds();
    _slowestFrame = std::max(_slowestFrame, now - _lastBeat.exchange(now));
}

std::string Trail::Describe() const {
    std::string text = fmt::format("last actions of the run with seed {}", _seed);
    const std::scoped_lock lock(_mutex);
    for (const std::string& done : _actions) text += (&done == &_actions.front() ? ": " : "; ") + done;
    return text;
}

void Trail::Watch() {
    std::unique_lock lock(_mutex);
    while (!_ended.wait_for(lock, std::chrono::seconds(1), [this] { return _hasEnded; })) {
        const double waited = _realTime.Seconds() - _lastBeat;
        // Checked about once a second, so with a limit of 10 a stall is caught after some 10 to 11
        // seconds.
        if (waited < _longestFrame) continue;
        fmt::print(stderr, "korvalen-drive: no frame has ended for {:.0f} s\n", waited);
        Tell();
        std::abort();
    }
}

}  // namespace korvalen::drive

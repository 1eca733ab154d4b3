#pragma once

#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace korvalen::protocol {

// Runs the callbacks of sockets and timers, one at a time, on the thread that drives it. It outlives all of them, and
// they belong to that thread. None calls back once it is destroyed, and each may be destroyed from its own callback.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    // Runs what is ready, without waiting.
    void Poll();

    // Waits at most this long for something to be ready, and then polls.
    void WaitAndPoll(double seconds);

    // Until Stop.
    void Run();

    // These two are safe from any thread.
    void Stop();
    void Post(std::function<void()> task);

    asio::io_context& Context() { return *_context; }

private:
    std::unique_ptr<asio::io_context> _context;
};

// Calls back once, after some seconds of real time.
class Timer {
public:
    explicit Timer(EventLoop& loop);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Replaces the call that was waiting, if any.
    void Start(double seconds, std::function<void()> onExpired);
    void Cancel();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace korvalen::protocol

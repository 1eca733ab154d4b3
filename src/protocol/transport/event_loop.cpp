#include "protocol/transport/event_loop.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "base/lifetime.h"

namespace korvalen::protocol {

namespace {

// So that a flood cannot keep a poll from returning.
constexpr int kMostCallbacksPerPoll = 4096;

std::chrono::nanoseconds ToDuration(double seconds) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

EventLoop::EventLoop() : _context(std::make_unique<asio::io_context>(1)) {
    // Asio would otherwise stop for good the first time that it has nothing to wait for.
    _context->get_executor().on_work_started();
}

EventLoop::~EventLoop() = default;

void EventLoop::Poll() {
    int callbacks = 0;
    while (callbacks < kMostCallbacksPerPoll && _context->poll_one() > 0) ++callbacks;
}

void EventLoop::WaitAndPoll(double seconds) {
    _context->run_one_for(ToDuration(seconds));
    Poll();
}

void EventLoop::Run() {
    _context->run();
}

void EventLoop::Stop() {
    _context->stop();
}

void EventLoop::Post(std::function<void()> task) {
    asio::post(*_context, std::move(task));
}

struct Timer::State {
    asio::steady_timer timer;
    Lifetime wait;  // Asio cannot cancel a wait that has already expired
};

Timer::Timer(EventLoop& loop) : _state(new State{asio::steady_timer(loop.Context())}) {}

Timer::~Timer() = default;

void Timer::Start(double seconds, std::function<void()> onExpired) {
    _state->wait.Renew();
    _state->timer.expires_after(ToDuration(seconds));
    _state->timer.async_wait(_state->wait.Guard([onExpired = std::move(onExpired)](std::error_code) { onExpired(); }));
}

void Timer::Cancel() {
    _state->wait.Renew();
    _state->timer.cancel();
}

}  // namespace korvalen::protocol

/*
 * Begins logins at a steady rate while the run is being measured, and counts how they end. Run
 * compares the logins begun so far with the number due by the clock, Begin opens a connection for
 * each one missing, and the callbacks count the result and drop the connection.
 */
#include <list>

#include "base/clock.h"
#include "base/log.h"
#include "load/load_plan.h"
#include "load/new_account.h"
#include "platform/net/server_connection.h"

namespace korvalen::load {
namespace {

constexpr double kLongestWaitSeconds = 0.002;
constexpr size_t kMostWaiting = 500;

// Each login is a new player's, who registers over a TLS connection of their own.
class LoginStream {
public:
    explicit LoginStream(const LoadPlan& plan) : _plan(plan) {}

    LoadFigures Run(int loginsPerSecond) {
        while (_plan.phase == LoadPlan::Phase::SettingUp) _network.Loop().WaitAndPoll(kLongestWaitSeconds);

        const SystemClock clock;
        const double start = clock.Seconds();
        while (_plan.phase == LoadPlan::Phase::Measuring) {
            // Reckoned from the start rather than from the last round, so that a late round
            // catches up: at 50 a second, 5 are due after 0.1 s.
            const double due = (clock.Seconds() - start) * loginsPerSecond;
            while (static_cast<double>(_begun) < due && _waiting.size() < kMostWaiting) Begin();
            _network.Loop().WaitAndPoll(kLongestWaitSeconds);
        }
        // Logins still waiting by now count neither as made nor as errors.
        return _figures;
    }

private:
    void Begin() {
        ++_begun;
        // A list keeps this iterator valid while other connections come and go.
        const auto connection = _waiting.emplace(_waiting.end(), _network);
        const auto succeed = [this, connection](const protocol::LoggedIn&) {
            ++_figures.logins;
            _waiting.erase(connection);
        };
        const auto fail = [this, connection](const protocol::Failure& failure) {
            ++_figures.errors;
            log::Error("A login failed: {}", failure.message);
            _waiting.erase(connection);
        };
        connection->Connect(_plan.servers[_begun % _plan.servers.size()]);
        connection->Ask(NewAccount(), succeed, fail);
    }

    const LoadPlan& _plan;
    Network _network;
    std::list<ServerConnection> _waiting;
    size_t _begun = 0;
    LoadFigures _figures;
};

}  // namespace

LoadFigures LogInSteadily(const LoadPlan& plan, int loginsPerSecond) {
    return LoginStream(plan).Run(loginsPerSecond);
}

}  // namespace korvalen::load

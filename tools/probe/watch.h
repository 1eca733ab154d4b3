#pragma once

#include <list>

#include "probe/account.h"

namespace korvalen::probe {

// What a bystander meets while an attack goes on: how long a fresh player's registration and login takes, on a
// connection of its own, and how long a friend's notice takes to reach the other's service room. Milliseconds.
struct Bystanders {
    double slowestLoginMs = 0;
    double slowestNoticeMs = 0;
    int logins = 0;
    int notices = 0;
    // Refused, lost, or not done within kPatienceSeconds.
    int failures = 0;
};

// Starts a login now and then, and a notice between two friends, whenever the bench polls.
class Watch {
public:
    static constexpr double kPatienceSeconds = 5;
    static constexpr double kLoginEverySeconds = 0.25;
    static constexpr double kNoticeEverySeconds = 0.5;
    // So that even an attack that is soon over is watched a few times.
    static constexpr double kLeastSeconds = 1.5;

    explicit Watch(Bench& bench);
    ~Watch() { _bench.onPoll = nullptr; }

    // Forgets what was seen before.
    void Begin();
    // Watches on for at least kLeastSeconds since Begin, waits for what was started to end, and returns what was seen.
    Bystanders End();

private:
    struct Login {
        Login(Network& network, double now) : connection(network), startedAt(now) {}

        ServerConnection connection;
        double startedAt;
    };

    void Poll(double now);
    void StartLogin(double now);
    void StartNotice(double now);
    void Note(double& slowest, double startedAt, bool hasFailed);

    Bench& _bench;
    Account _sender;
    Account _receiver;
    std::list<Login> _logins;
    std::optional<double> _noticeSentAt;
    double _nextLogin = 0;
    double _nextNotice = 0;
    double _begunAt = 0;
    bool _isWatching = false;
    Bystanders _seen;
    Lifetime _lifetime;
};

}  // namespace korvalen::probe

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "load/loopback_server.h"
#include "probe/attacks.h"
#include "probe/watch.h"
#include "protocol/secrets.h"
#include "protocol/transport/socket_allowance.h"
#include "protocol/transport/tls.h"

// Tries against a server on this machine what a hostile client might, each attack with accounts of its own, and prints
// one line of JSON for each: whether the server held, and what a fresh player's login and a friend's notice took
// meanwhile.
namespace korvalen::probe {
namespace {

// What every player is owed while any attack goes on.
constexpr double kSlowestLoginMs = 1000;

struct Attack {
    const char* name;
    Verdict (*attack)(Bench&, const std::string&);
};

constexpr Attack kAttacks[] = {
    {"locate-stranger", LocateStranger}, {"room-churn", ChurnRooms},           {"login-flood", GuessPasswords},
    {"seat-hoard", HoardSeats},          {"lookup-flood", FloodFriendLookups},
};

int Run(const std::string& server, const std::string& fingerprint) {
    protocol::TlsContext::TrustingFingerprint(fingerprint);
    protocol::AllowManySockets();
    Bench bench({load::ParseLoopback(server), fingerprint});
    Watch watch(bench);
    const std::string version = "probe-" + protocol::SecureRandomHex(8);

    bool haveAllHeld = true;
    for (const auto& [name, attack] : kAttacks) {
        watch.Begin();
        Verdict verdict = attack(bench, version);
        const Bystanders seen = watch.End();
        const bool held =
            verdict.held && seen.failures == 0 && seen.notices > 0 && seen.slowestLoginMs <= kSlowestLoginMs;
        haveAllHeld = haveAllHeld && held;
        const nlohmann::ordered_json line{{"attack", name},
                                          {"held", held},
                                          {"detail", verdict.detail},
                                          {"slowest_login_ms", std::lround(seen.slowestLoginMs)},
                                          {"slowest_notice_ms", std::lround(seen.slowestNoticeMs)},
                                          {"logins", seen.logins},
                                          {"notices", seen.notices},
                                          {"failed_logins_and_notices", seen.failures}};
        fmt::print("{}\n", line.dump());
        std::fflush(stdout);
    }
    return haveAllHeld ? 0 : 1;
}

}  // namespace
}  // namespace korvalen::probe

int main(int argc, char** argv) try {
    std::string server;
    std::string fingerprint;
    CLI::App app(
        "Tries against a Korvalen server on this machine what a hostile client might, and prints one line of "
        "JSON for each attack. Exits with 1 if any did not hold.");
    app.add_option("--server", server, "HOST:PORT, on loopback")->required();
    app.add_option("--fingerprint", fingerprint, "as the server prints it")->required();
    CLI11_PARSE(app, argc, argv);
    return korvalen::probe::Run(server, fingerprint);
} catch (const std::exception& error) {
    korvalen::log::Error("{}", error.what());
    return 2;
}

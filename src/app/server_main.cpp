/*
 * Runs the standalone server: it declares the options with their defaults, parses them, sets the
 * connection limit, then starts the server and waits for a stop signal. A fault inside the server
 * takes the same way out as a signal, by way of a stored reason, and ends the process with code 1
 * instead of 0.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "base/asset_store.h"
#include "base/clock.h"
#include "base/log.h"
#include "protocol/rooms/region.h"
#include "protocol/transport/socket_allowance.h"
#include "server/server.h"

namespace korvalen {
namespace {

// Sets the address from the option's text.
auto SettingAddress(const std::string& option, protocol::HostAndPort& address) {
    // The option's name is copied, but the address is held by reference, so the options must
    // outlive the parsing.
    return [option, &address](const std::string& text) {
        const auto parsed = protocol::HostAndPort::Parse(text);
        if (!parsed) throw CLI::ValidationError(option, "expected HOST:PORT, got " + text);
        address = *parsed;
    };
}

// Empty for a region's code; otherwise lists the codes.
std::string CheckRegion(const std::string& code) {
    if (protocol::ParseRegion(code).value_or(protocol::Region::None) != protocol::Region::None) return "";
    std::string codes;
    // Unknown numbers come back as None, so the list ends at the first None that is not None's own
    // number. If None were 0 and the regions 1 to 3, then 0 would be skipped, 1 to 3 listed, and 4
    // would end the loop.
    for (int32_t number = 0;; ++number) {
        const protocol::Region region = protocol::RegionFromNumber(number);
        if (region == protocol::Region::None && number != static_cast<int32_t>(region)) break;
        if (region != protocol::Region::None)
            codes += fmt::format("{}{}", codes.empty() ? "" : ", ", RegionCode(region));
    }
    return fmt::format("\"{}\" is not a region code; one of {}", code, codes);
}

void DescribeOptions(CLI::App& program, server::ServerOptions& options) {
    // Defaults are set before the option is declared, because the help text takes them from the
    // field at that moment.
    options.listen = {"0.0.0.0", 7420};
    program
        .add_option_function<std::string>("--listen", SettingAddress("--listen", options.listen),
                                          "Where to accept TCP and UDP; port 0 takes any")
        ->type_name("HOST:PORT")
        ->default_str(options.listen.ToString());
    program
        .add_option_function<std::string>("--public-address", SettingAddress("--public-address", options.publicAddress),
                                          "Where the servers that share the database send players here; port 0 is "
                                          "the listening one. By default the listening address, which with "
                                          "--database must then be neither every address nor loopback")
        ->type_name("HOST:PORT");

    options.dataFolder = "korvalen-data";
    program.add_option("--data-dir", options.dataFolder, "Holds the database, certificate and remote configuration")
        ->capture_default_str();
    program
        .add_option("--database", options.database,
                    "A PostgreSQL URL, for a database that servers share; the password may instead be in "
                    "PGPASSWORD or in the file that PGPASSFILE names. Without it, an SQLite file in the data folder")
        ->type_name("URL");
    program.add_flag("--new-database", options.isNewDatabaseMeant,
                     "Start afresh although the SQLite file is empty or missing where this data folder's server has "
                     "run before; without it the server refuses, since the file is more likely lost than meant to go");
    program.add_option("--region", options.region, "The code of this server's region")
        ->capture_default_str()
        ->check(CheckRegion);
    // One core is left to the database, TLS and password workers.
    options.networkThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 64);
    // With 8 cores the default is 7, and with 128 it is 64. An unknown count is reported as 0,
    // which gives -1 and is raised to 1.
    program
        .add_option("--network-threads", options.networkThreads,
                    "Over which the matches are spread; by default one for each core of this machine but one")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));

    CLI::Option* certificate = program.add_option("--certificate", options.certificateFile,
                                                  "A certificate chain in PEM, in place of the generated certificate");
    // A key alone is refused, since it would have no certificate to belong to.
    program.add_option("--key", options.keyFile, "Its private key, unless that is in the same file")
        ->needs(certificate);
}

// Returns after a stop signal and throws if the server reported a fault. The order matters
// throughout: signals blocked, fault storage created, server started, address printed, then the
// wait.
void ServeUntilStopped(const server::ServerOptions& options) {
    // Blocked before the server's threads start, so that they inherit that and the signal arrives below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the other end has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Told on the server's thread, whose signal then ends the wait below.
    std::mutex faultMutex;
    // Declared before the server, as is its mutex, so both are destroyed after it and a late
    // report still has somewhere to go.
    std::string fault;
    const SystemClock clock;
    const server::Server server(options, AssetStore::Shipped(), clock, [&](const std::string& reason) {
        const std::lock_guard lock(faultMutex);
        fault = reason;
        // Sent after the reason is stored, so the waiting thread finds it. The signal is blocked,
        // so it does not kill the process but stays pending until sigwait takes it, even if the
        // fault comes before the wait begins.
        kill(getpid(), SIGTERM);
    });
    fmt::print("listening on {} with fingerprint {}\n", server.Address().ToString(), server.Fingerprint());
    // Output to a pipe or file is buffered in full, so without the flush a program that waits for
    // this line might not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    // The reporting thread may still hold the mutex when its signal arrives, so this waits until
    // it is done.
    const std::lock_guard lock(faultMutex);
    // No reason means that the stop was asked for from outside, which is a normal end.
    if (!fault.empty()) throw std::runtime_error(fault);
    log::Info("Stopping");
}

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) try {
    korvalen::server::ServerOptions options;
    CLI::App program("The Korvalen server: accounts, friends, rooms and matches.", "korvalen-server");
    korvalen::DescribeOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    // Set after parsing and not offered as an option: the limit follows from how many sockets the
    // system lets this process open.
    options.limits.connections = korvalen::server::ConnectionsFor(korvalen::protocol::AllowManySockets());
    korvalen::ServeUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvalen-server: {}\n", error.what());
    return 1;
}

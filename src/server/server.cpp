/*
 * Brings a server up, keeps its network loop running and takes it down again. The options are
 * checked before anything is opened; then come the folder lock, the sockets, the database and the
 * services, in the order in which Parts declares them. The services share one router, one set of
 * sessions and one storage, and hold references to them, so that order is also what keeps the
 * references valid. The loop's thread starts once Parts is complete. Shutdown stops the loop from
 * within, joins its thread and only then destroys the members.
 */
#include "server/server.h"

#include <algorithm>
#include <span>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "base/log.h"
#include "base/utf8.h"
#include "protocol/transport/datagram_socket.h"
#include "server/accounts/login_service.h"
#include "server/accounts/tickets.h"
#include "server/backend/backend_context.h"
#include "server/cluster/fenced_database.h"
#include "server/cluster/heartbeat.h"
#include "server/cluster/mailbox.h"
#include "server/cluster/server_list_service.h"
#include "server/host/connections.h"
#include "server/host/server_identity.h"
#include "server/remote_config/remote_config_service.h"
#include "server/rooms/network_threads.h"
#include "server/rooms/room_service.h"
#include "server/storage/postgres_database.h"
#include "server/storage/schema.h"
#include "server/storage/sqlite_database.h"

namespace korvalen::server {

namespace {

constexpr int kAttemptsAtAFreePort = 20;
// A channel's first byte names its thread.
constexpr int kMostNetworkThreads = 64;

// Both are bound to one port number, as clients are given a single address for TCP and UDP.
struct Sockets {
    std::unique_ptr<protocol::TcpListener> listener;
    std::unique_ptr<protocol::DatagramSocket> datagrams;
};

// A port that is free for TCP may be taken for UDP, so "any port" can take a few attempts.
Sockets Bind(protocol::EventLoop& loop, const protocol::HostAndPort& address, int threads) {
    // With more than one network thread the UDP address has to be shareable.
    const protocol::DatagramUsage usage{.sharesAddress = threads > 1, .batches = true};
    for (int attempt = 1;; ++attempt) {
        auto listener = std::make_unique<protocol::TcpListener>(loop, address);
        try {
            // The TCP socket is bound first and its real port is asked for here. If the listener
            // got 40000 for a requested 0, UDP tries 40000 too.
            auto datagrams = std::make_unique<protocol::DatagramSocket>(loop, listener->LocalAddress(), usage);
            return {std::move(listener), std::move(datagrams)};
        } catch (const protocol::NetworkError&) {
            // A fixed port gets one attempt, since trying it again would meet the same conflict.
            // For port 0 the listener is dropped at the end of the round and the next one may get
            // another number; the twentieth failure is passed on.
            if (address.port != 0 || attempt == kAttemptsAtAFreePort) throw;
        }
    }
}

bool IsEveryAddress(const std::string& host) {
    // An IPv4 address fills only the first 4 of the 16 bytes. The others stay zero from this
    // initialisation, so one test over all 16 serves both families.
    uint8_t ip[16] = {};
    const bool isNumber = inet_pton(AF_INET, host.c_str(), ip) == 1 || inet_pton(AF_INET6, host.c_str(), ip) == 1;
    return isNumber && std::ranges::all_of(ip, [](uint8_t byte) { return byte == 0; });
}

// This machine's own, which it alone reaches.
bool IsLoopback(const std::string& host) {
    uint8_t ip[16] = {};
    // The whole 127 block is loopback, so only the first byte counts. Of the host names only
    // localhost is recognised, in any case of letters; nothing is resolved here.
    if (inet_pton(AF_INET, host.c_str(), ip) == 1) return ip[0] == 127;
    if (inet_pton(AF_INET6, host.c_str(), ip) != 1) return utf8::ToLower(host) == "localhost";
    constexpr uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::ranges::equal(std::span(ip).first(12), kMappedPrefix)) return ip[12] == 127;
    // What remains is ::1, fifteen zero bytes and a one.
    return std::ranges::all_of(std::span(ip).first(15), [](uint8_t byte) { return byte == 0; }) && ip[15] == 1;
}

// Before anything starts. Other servers cannot send anyone to an address that stands for all of this one's, nor to
// one that would lead each to itself.
ServerOptions Checked(const ServerOptions& options) {
    // Text that does not parse and text that parses to None are refused alike, which is why the
    // heartbeat's record can later take the parsed value without a check.
    if (protocol::ParseRegion(options.region).value_or(protocol::Region::None) == protocol::Region::None) {
        throw std::runtime_error("\"" + options.region + "\" is not a region code");
    }
    if (options.networkThreads < 1 || options.networkThreads > kMostNetworkThreads) {
        throw std::runtime_error(
            fmt::format("A server has 1 to {} network threads, not {}", kMostNetworkThreads, options.networkThreads));
    }
    // A server with its own SQLite file sends nobody elsewhere, and a public host that was given
    // is taken as it is, even a loopback one. The checks below judge the listening host only
    // because it would become the public one.
    if (options.database.empty() || !options.publicAddress.host.empty()) return options;
    if (IsEveryAddress(options.listen.host)) {
        throw std::runtime_error(
            "A server that shares its database and listens on every address needs a public address (--public-address) "
            "to give the others");
    }
    if (IsLoopback(options.listen.host)) {
        throw std::runtime_error(fmt::format(
            "A server that shares its database and listens on loopback ({}) needs a public address (--public-address), "
            "or the others would send its players to their own machines; give a loopback one only when every server "
            "runs on this machine",
            options.listen.host));
    }
    return options;
}

// Without a public host the bound port is used even if a public port was set. With a public host,
// port 7000 stays 7000, while port 0 becomes the bound one.
protocol::HostAndPort PublicAddress(const ServerOptions& options, uint16_t boundPort) {
    protocol::HostAndPort address = options.publicAddress.host.empty() ? options.listen : options.publicAddress;
    if (options.publicAddress.host.empty() || address.port == 0) address.port = boundPort;
    return address;
}

Path SqliteFile(const ServerOptions& options) {
    return options.dataFolder / "korvalen.sqlite";
}

std::unique_ptr<Database> Connect(const ServerOptions& options) {
    return options.database.empty() ? OpenSqliteDatabase(SqliteFile(options)) : OpenPostgresDatabase(options.database);
}

// Beside the id of a server that has run here, an empty database is one that was lost, as by a failed copy or a full
// disk during a restore. Were the server to start afresh, its players' games would make new accounts, and a backup
// restored afterwards would no longer let them in.
void RequireOwnDatabase(const ServerOptions& options) {
    const Path file = SqliteFile(options);
    // The check concerns only a private SQLite file in a folder that already has a server id. It
    // has to run before LoadServerId is called for this run, so that the id found here is an
    // earlier run's.
    if (!options.database.empty() || options.isNewDatabaseMeant || !HasServerId(options.dataFolder)) return;
    if (!IsEmptySqliteDatabase(file)) return;
    throw std::runtime_error(fmt::format(
        "{} is {}, though a server has run in {} before: restore the database from a backup, or start afresh {}by "
        "deleting server.id there",
        file.string(), std::filesystem::exists(file) ? "empty" : "missing", options.dataFolder.string(),
        options.isInGame ? "" : "with --new-database or "));
}

std::unique_ptr<Database> OpenDatabase(const ServerOptions& options) {
    RequireOwnDatabase(options);
    std::unique_ptr<Database> database = Connect(options);
    // The integrity check precedes the upgrade, so that a database that fails it is not rewritten
    // first.
    database->CheckIntegrity();
    UpgradeSchema(*database);
    return database;
}

}  // namespace

// Made and destroyed on the owner's thread; in between they belong to the main network thread, but for the matches
// that are placed on the others.
struct Server::Parts {
    // Members are initialised in the order of their declaration, whatever the order of this list.
    // Checked runs first, so bad options throw before the folder is locked or a port taken. The
    // database is upgraded before the shared key is read from it and before the heartbeat opens
    // its own connection. Inside the list, "options" is the member, not the caller's object, so
    // the references handed to the services do not depend on the caller's.
    Parts(const ServerOptions& serverOptions, const AssetStore& assets, const Clock& clock,
          Server::FaultHandler faultHandler)
        : options(Checked(serverOptions)),
          folderLock(options.dataFolder),
          sockets(Bind(loop, options.listen, options.networkThreads)),
          threads(options.networkThreads, loop, *sockets.datagrams, clock),
          address{options.listen.host, sockets.listener->LocalAddress().port},
          tls(LoadTlsContext(options)),
          fingerprint(tls.Fingerprint()),
          database(std::make_unique<FencedDatabase>(OpenDatabase(options))),
          tickets(LoadSharedKey(*database, "tickets", Tickets::kKeySize), clock),
          connections(loop, tls, router, options.limits, clock),
          serverId(LoadServerId(options.dataFolder)),
          context{options, serverId, clock, loop, *sockets.datagrams, router, tickets},
          sessions(router),
          storage(*database, sessions, clock, loop, options.limits, serverId),
          heartbeat(std::in_place, loop, Connect(options), sessions, clock, options.limits,
                    ServerRecord{serverId,
                                 {protocol::ParseRegion(options.region).value(), PublicAddress(options, address.port),
                                  fingerprint},
                                 StartServerRun(options.dataFolder, clock)}),
          presence(sessions, storage, *heartbeat, serverId),
          logins(context, sessions, storage),
          remoteConfig(context, assets),
          rooms(context, storage, *heartbeat, threads.Lanes()),
          onFault(std::move(faultHandler)) {
        const BackendContext backend{router, sessions, storage, presence};
        ServeLiveBackend(backend);
        ServeEventBackend(backend);
        ServeServerList(router, *heartbeat);
        // Only a server that shares its database has others to exchange messages with; with SQLite
        // the mailbox stays empty.
        if (!options.database.empty()) mailbox.emplace(loop, storage, sessions, *heartbeat, serverId, options.database);
        heartbeat->idTaken.Subscribe(lifetime, [this] { StopAsCopy(); });
        // Comes last, when the services and the backend handlers above are in place for the first
        // connection.
        sockets.listener->StartAccepting([this](auto socket) { connections.Admit(std::move(socket)); });
    }

    // A beat that came after the last players have been taken offline would bring the server back.
    ~Parts() { heartbeat.reset(); }

    // The rows under the server's id are the other process's, so nothing more is written.
    void StopAsCopy() {
        // The fence goes up before the connections close, so that whatever their closing sets off
        // can no longer write to this database.
        database->Fence();
        connections.CloseAll();
        if (!onFault) return;
        onFault(fmt::format(
            "Another korvalen-server that started earlier runs under this one's id ({}), as when a data folder is "
            "copied: give each server a data folder of its own",
            (options.dataFolder / "server.id").string()));
    }

    // One service's fault must not end everyone's matches.
    void Run() {
        for (;;) {
            try {
                // An ordinary return, after Stop, ends the thread's function. An exception derived
                // from std::exception only leads back into the loop; one of another type would
                // leave the thread and terminate the process.
                return loop.Run();
            } catch (const std::exception& error) {
                log::Error("The network thread goes on after an error: {}", error.what());
            }
        }
    }

    const ServerOptions options;
    FolderLock folderLock;
    // Declared ahead of the sockets, threads, connections and services that use it, and so
    // destroyed after them.
    protocol::EventLoop loop;
    Sockets sockets;
    NetworkThreads threads;
    const protocol::HostAndPort address;
    const protocol::TlsContext tls;
    const std::string fingerprint;
    std::unique_ptr<FencedDatabase> database;
    const Tickets tickets;
    Router router;
    Connections connections;
    const std::string serverId;
    const ServiceContext context;

    Sessions sessions;
    Storage storage;
    // Optional so that ~Parts can end it ahead of the rest. By declaration order alone it would
    // outlive the presence, the logins and the rooms.
    std::optional<Heartbeat> heartbeat;
    Presence presence;
    LoginService logins;
    RemoteConfigService remoteConfig;
    RoomService rooms;
    std::optional<Mailbox> mailbox;
    const Server::FaultHandler onFault;
    Lifetime lifetime;

    // Started by Server's constructor rather than here, because Run needs every member ready. If
    // building Parts throws, there is no thread to join.
    std::thread networkThread;
};

Server::Server(const ServerOptions& options, const AssetStore& assets, const Clock& clock, FaultHandler onFault)
    : _parts(std::make_unique<Parts>(options, assets, clock, std::move(onFault))) {
    _parts->networkThread = std::thread(&Parts::Run, _parts.get());
}

Server::~Server() {
    // Stop and CloseAll are posted because the loop and the connections belong to the network
    // thread. The join must come before Parts is destroyed, or the loop would run on freed
    // members. The fault handler is called on that same thread, so it must not destroy the Server
    // itself: a thread cannot join itself.
    _parts->loop.Post([&parts = *_parts] {
        parts.loop.Stop();
        parts.connections.CloseAll();
    });
    _parts->networkThread.join();
}

// The listening host with the bound port, not the public address. It is constant once constructed,
// so the owner may read it while the network thread runs.
const protocol::HostAndPort& Server::Address() const {
    return _parts->address;
}

const std::string& Server::Fingerprint() const {
    return _parts->fingerprint;
}

}  // namespace korvalen::server

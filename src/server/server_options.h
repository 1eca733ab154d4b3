#pragma once

#include <algorithm>

#include "base/files.h"
#include "protocol/transport/address.h"
#include "protocol/transport/stream.h"

namespace korvalen::server {

// A sustained rate, and how much may come at once.
struct Rate {
    double perSecond = 0;
    double burst = 0;
};

// What one client, or one address, may ask of the server. Loopback is exempt from the limits per address.
struct Limits {
    // The program sets it from the files that the process may open (ConnectionsFor).
    int connections = 4096;
    int connectionsPerAddress = 64;
    Rate newConnectionsPerAddress{10, 60};
    Rate registrationsPerAddress{1.0 / 60, 30};
    // Of the logins whose password is wrong. A player's own game keeps the password, so only guessing meets these.
    Rate failedLoginsPerAccount{1.0 / 10, 10};
    Rate failedLoginsPerAddress{1.0 / 10, 30};
    Rate messagesPerConnection{200, 1000};
    // That one server holds at once; past them it is full.
    int rooms = 4000;
    int waitingJobs = 8192;
    int waitingJobsPerConnection = 512;
    // Once this many jobs wait, each connection's share shrinks, so that a few cannot crowd out the rest.
    int waitingJobsWhenCrowded = 1024;
    int waitingJobsPerConnectionWhenCrowded = 32;
    protocol::StreamLimits stream{.mostQueuedBytes = 1024 * 1024};
};

// As many players' connections as the allowance of open files leaves room for, besides the database's, the network
// threads' and the logs' own.
constexpr int ConnectionsFor(int openFiles) {
    constexpr int kOtherFiles = 256;
    return std::max(openFiles - kOtherFiles, openFiles / 2);
}

struct ServerOptions {
    // TCP and UDP share the port number; 0 takes any that is free.
    protocol::HostAndPort listen{"127.0.0.1", 0};
    // Where the other servers that share the database send the game. Without a host, the listening one; port 0 is the
    // one bound.
    protocol::HostAndPort publicAddress;
    Path dataFolder;
    // A PostgreSQL URL, for a database that servers share. Without one the server keeps an SQLite file in its folder.
    std::string database;
    std::string region = "eu";
    // Over which the relay and the rooms are spread, besides the workers of the database, TLS and passwords.
    int networkThreads = 1;

    // A server that has run in its data folder before refuses an empty or missing SQLite file there, which is far more
    // often a lost database than a wish to start again. This says that it is the wish.
    bool isNewDatabaseMeant = false;
    // A game's own server, whose player gives it no options: a refusal tells only what the player can do.
    bool isInGame = false;

    // The operator's own, in PEM. Without them the server makes a certificate and keeps it in its data folder.
    Path certificateFile;
    Path keyFile;

    Limits limits;
};

}  // namespace korvalen::server

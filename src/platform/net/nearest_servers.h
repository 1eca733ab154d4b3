#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "platform/net/server_connection.h"
#include "platform/net/server_directory.h"

namespace korvalen {

// How long NearestServers waits before its next round.
struct ServerRounds {
    double refreshSeconds = 60;
    // While no server can be reached; and after a list of one server, twice as long each time up to a refresh.
    double retrySeconds = 5;
};

// The servers that share the game's back end, nearest first. It asks the server that the game was given for the others,
// times a small request to each (the best of a few round trips, from send to reply) and does so again every minute,
// and at once when it loses touch with one. Servers that have only just started may not have heard of each other yet,
// and list themselves alone: after a list of one server it asks again within seconds, and keeps the servers that it
// knew before and that still answer, until its retries have grown to the minute and the list is taken at its word.
// Until the list and the times are in, or when the list cannot be had, it is the given server alone, or with those of
// the list file. The given server is the entry at the address that the game was given, or the first of a list that it
// gave, as a server names itself first; it keeps the address and the trust that the game was given for it. Until it
// has given a list, one that lists itself at another address is known twice, and at the given address in no region.
//
// A server that answers the timed request late or not at all only goes to the end of the order. The game leaves its
// current server quietly for a nearer one while both answer, and otherwise only once it is gone, which movedOn tells: a
// connection there was lost, and then the server failed to answer while another answered. While none answers, the link
// that is down may be the player's own, and the game stays.
//
// With a list file, it keeps there the last list that a server gave, with the server that the game was given, and
// starts from that list as well as the given server when the game is given the same one: when that is down, it goes on
// at the nearest of the others, as after a loss. A list learned from another given server, and a file that cannot be
// read, count as empty, and are replaced with the next list.
//
// Main thread only. It works from Network::Poll and never waits. Destroy it before the Network.
class NearestServers final : public ServerDirectory {
public:
    static constexpr double kRequestTimeoutSeconds = 5;
    static constexpr int kRoundTrips = 3;
    // A longer list is cut short, so that no server can make the game open any number of connections.
    static constexpr size_t kMostServers = 32;

    NearestServers(Network& network, ServerEndpoint given, const Clock& clock, std::optional<Path> listFile = {},
                   ServerRounds rounds = {});
    ~NearestServers() override;

    const ServerEndpoint& Current() const override { return _current; }
    std::optional<protocol::ServerEntry> Find(protocol::Region region) const override;
    void ReportLost(const ServerEndpoint& server) override;
    bool IsCheckingLoss() const override { return _isChecking; }

    // Those that answered nearest first, then those that did not, then those that are gone. A server not known to be
    // in a region is in Region::None.
    std::vector<protocol::ServerEntry> Servers() const;

    // Asks for the list and times the servers now, rather than when the next round is due.
    void Refresh();

private:
    struct Known {
        protocol::ServerEntry entry;
        double roundTripSeconds = 0;
        bool isSilent = false;          // gave the last round no timely answer
        bool isLost = false;            // gone: it failed to answer while another answered, and has not answered since
        bool isListed = false;          // rather than only given
        bool isKeptFromBefore = false;  // though the last list, of one server, left it out
    };
    class Probe;

    void Check();
    bool IsDoubted(const protocol::HostAndPort& address) const;
    void AskForList(std::vector<ServerEndpoint> sources);
    std::vector<Known> Merge(const std::vector<protocol::ServerEntry>& listed) const;
    std::optional<std::vector<protocol::ServerEntry>> ReadSaved() const;
    void Measure(std::vector<Known> servers, bool isFresh);
    void Publish(std::vector<Known> measured, bool isFresh);
    std::vector<ServerEndpoint> Judge(std::vector<Known>& measured);
    void Save();
    bool IsGiven(const protocol::ServerEntry& entry) const;
    Known* Lookup(const protocol::HostAndPort& address);
    const Known* NearestReachable() const;
    void MakeCurrent(const Known& server, bool afterLoss);
    static bool IsReachable(const Known& known) { return !known.isSilent && !known.isLost; }
    std::vector<Known> WithThoseKnownBefore(std::vector<Known> merged) const;
    double NextRoundSeconds(bool isAnyReachable) const;

    Network& _network;
    const Clock& _clock;
    const ServerRounds _rounds;
    ServerEndpoint _given;
    std::optional<protocol::HostAndPort> _givenListedAs;  // as the given server lists itself
    std::optional<Path> _listFile;
    // What the file holds; nothing when it cannot be read, or was learned from another given server.
    std::optional<std::vector<protocol::ServerEntry>> _saved;
    ServerEndpoint _current;
    // Lost touch with since they last answered, and not known to be gone.
    std::vector<ServerEndpoint> _doubted;
    bool _isChecking = false;
    int _loneLists = 0;           // in a row, each of one server
    std::vector<Known> _servers;  // nearest first, the silent and the gone last
    ServerConnection _lister;
    std::vector<std::unique_ptr<Probe>> _probes;
    std::vector<Known> _measuring;
    size_t _probesLeft = 0;
    protocol::Timer _nextRound;
};

}  // namespace korvalen

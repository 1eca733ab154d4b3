#include "platform/net/nearest_servers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "base/data_node.h"
#include "base/log.h"
#include "base/sorting.h"
#include "platform/net/server_list_file.h"

namespace korvalen {

using protocol::Region;
using protocol::ServerEntry;

namespace {

// Past this, the wait after a list of one server is a refresh whatever the rounds.
constexpr int kMostLoneLists = 30;

ServerEndpoint EndpointOf(const ServerEntry& entry) {
    return {entry.address, entry.fingerprint};
}

bool IsSame(const ServerEndpoint& a, const ServerEndpoint& b) {
    const auto isSameDigit = [](char x, char y) { return std::tolower(x) == std::tolower(y); };
    return a.address == b.address && std::ranges::equal(a.fingerprint, b.fingerprint, isSameDigit);
}

}  // namespace

// Times the round trips to one server, each request sent when the one before has been answered. The first also waits
// for the connection to open, and so is not timed.
class NearestServers::Probe {
public:
    // Nothing when the server could not be reached. It may destroy the probe.
    using DoneHandler = std::function<void(std::optional<double> roundTripSeconds)>;

    Probe(Network& network, const Clock& clock, const ServerEndpoint& server, DoneHandler onDone)
        : _clock(clock), _connection(network), _onDone(std::move(onDone)) {
        _connection.Connect(server);
        Ask();
    }

private:
    void Ask() {
        const double sent = _clock.Seconds();
        _connection.Ask(
            protocol::ListServers{}, [this, sent](const auto&) { Answered(_clock.Seconds() - sent); },
            [this](const protocol::Failure&) { Finish(std::nullopt); }, kRequestTimeoutSeconds);
    }

    void Answered(double seconds) {
        if (_answers++ > 0) _best = std::min(_best.value_or(seconds), seconds);
        if (_answers > kRoundTrips) return Finish(_best);
        Ask();
    }

    void Finish(std::optional<double> best) {
        _connection.Disconnect();
        const DoneHandler onDone = std::move(_onDone);
        onDone(best);
    }

    const Clock& _clock;
    ServerConnection _connection;
    DoneHandler _onDone;
    int _answers = 0;
    std::optional<double> _best;
};

NearestServers::NearestServers(Network& network, ServerEndpoint given, const Clock& clock, std::optional<Path> listFile,
                               ServerRounds rounds)
    : _network(network),
      _clock(clock),
      _rounds(rounds),
      _given(std::move(given)),
      _listFile(std::move(listFile)),
      _current(_given),
      _lister(network),
      _nextRound(network.Loop()) {
    _saved = ReadSaved();
    _servers = Merge(_saved.value_or(std::vector<ServerEntry>{}));
    Refresh();
}

NearestServers::~NearestServers() = default;

std::optional<ServerEntry> NearestServers::Find(Region region) const {
    const auto standsThere = [region](const Known& known) {
        return region == Region::None || known.entry.region == region || known.entry.region == Region::None;
    };
    std::optional<ServerEntry> lost;
    for (const Known& known : _servers) {
        if (!standsThere(known)) continue;
        if (!known.isLost) return known.entry;
        if (!lost) lost = known.entry;
    }
    // One that the others still list may only have been out of reach for a moment.
    return lost;
}

std::vector<ServerEntry> NearestServers::Servers() const {
    std::vector<ServerEntry> servers;
    for (const bool isLost : {false, true}) {
        for (const Known& known : _servers) {
            if (known.isLost == isLost) servers.push_back(known.entry);
        }
    }
    return servers;
}

void NearestServers::ReportLost(const ServerEndpoint& server) {
    const Known* known = Lookup(server.address);
    if ((known && known->isLost) || IsDoubted(server.address)) return;
    log::Warning("Lost touch with the server at {}", server.address.ToString());
    _doubted.push_back(server);
    Check();
}

// Every server is timed afresh, the doubted among them, before any is taken for gone.
void NearestServers::Check() {
    _isChecking = true;
    _lister.Disconnect();
    _probes.clear();
    _measuring.clear();
    _nextRound.Cancel();

    std::vector<Known> servers = _servers;
    for (const ServerEndpoint& doubted : _doubted) {
        if (!Lookup(doubted.address)) {
            servers.push_back({.entry = {Region::None, doubted.address, doubted.fingerprint}});
        }
    }
    Measure(std::move(servers), false);
}

bool NearestServers::IsDoubted(const protocol::HostAndPort& address) const {
    return std::ranges::find(_doubted, address, &ServerEndpoint::address) != _doubted.end();
}

void NearestServers::Refresh() {
    _probes.clear();
    _measuring.clear();
    _nextRound.Cancel();

    // The current server first, as it is the likeliest to answer, and those out of reach last.
    std::vector<ServerEndpoint> sources{_current};
    for (const ServerEntry& server : Servers()) {
        if (server.address != _current.address) sources.push_back(EndpointOf(server));
    }
    AskForList(std::move(sources));
}

void NearestServers::AskForList(std::vector<ServerEndpoint> sources) {
    if (sources.empty()) return Measure(_servers, false);
    const ServerEndpoint source = sources.front();
    sources.erase(sources.begin());

    const auto onListed = [this, source](const std::vector<ServerEntry>& listed) {
        _lister.Disconnect();
        // The server lists itself first, by the address that the others know it at, which a proxy or a name may hide.
        if (source.address == _given.address && !listed.empty()) _givenListedAs = listed.front().address;
        _loneLists = listed.size() > 1 ? 0 : std::min(_loneLists + 1, kMostLoneLists);
        Measure(WithThoseKnownBefore(Merge(listed)), true);
    };
    // An older server closes the connection, as it does not know the request.
    const auto onFailure = [this, source, sources](const protocol::Failure& failure) {
        log::Debug("{} gave no list of servers: {}", source.address.ToString(), failure.message);
        _lister.Disconnect();
        AskForList(sources);
    };
    _lister.Connect(source);
    _lister.Ask(protocol::ListServers{}, onListed, onFailure, kRequestTimeoutSeconds);
}

std::vector<NearestServers::Known> NearestServers::Merge(const std::vector<ServerEntry>& listed) const {
    // A loss holds until the server answers again.
    const auto wasLost = [this](const protocol::HostAndPort& address) {
        return std::ranges::any_of(_servers,
                                   [&](const Known& known) { return known.isLost && known.entry.address == address; });
    };
    std::vector<Known> merged;
    bool hasGiven = false;
    for (ServerEntry entry : listed) {
        if (merged.size() == kMostServers) {
            log::Warning("Only the first {} of {} servers are considered", kMostServers, listed.size());
            break;
        }
        if (entry.address.host.empty() || entry.address.port == 0) continue;
        entry.region = protocol::RegionFromNumber(static_cast<int32_t>(entry.region));
        if (!hasGiven && IsGiven(entry)) {
            hasGiven = true;
            entry.address = _given.address;
            entry.fingerprint = _given.fingerprint;
        }
        const bool isListedTwice =
            std::ranges::any_of(merged, [&](const Known& known) { return known.entry.address == entry.address; });
        if (isListedTwice) continue;
        const bool isLost = wasLost(entry.address);
        merged.push_back({.entry = std::move(entry), .isLost = isLost, .isListed = true});
    }
    if (!hasGiven) {
        merged.push_back(
            {.entry = {Region::None, _given.address, _given.fingerprint}, .isLost = wasLost(_given.address)});
    }
    return merged;
}

// A list of one may only mean that its server has not heard of the others yet, so it does not make the game forget
// them at once. Those that are gone, or did not answer the last round, are not kept, nor those that fail this one.
std::vector<NearestServers::Known> NearestServers::WithThoseKnownBefore(std::vector<Known> merged) const {
    if (_loneLists == 0 || NextRoundSeconds(true) >= _rounds.refreshSeconds) return merged;
    for (const Known& known : _servers) {
        const bool isMerged =
            std::ranges::any_of(merged, [&](const Known& other) { return other.entry.address == known.entry.address; });
        if (!known.isListed || !IsReachable(known) || isMerged) continue;
        merged.push_back(known);
        merged.back().isKeptFromBefore = true;
    }
    return merged;
}

double NearestServers::NextRoundSeconds(bool isAnyReachable) const {
    if (!isAnyReachable) return _rounds.retrySeconds;
    if (_loneLists == 0) return _rounds.refreshSeconds;
    return std::min(_rounds.retrySeconds * std::exp2(_loneLists - 1), _rounds.refreshSeconds);
}

std::optional<std::vector<ServerEntry>> NearestServers::ReadSaved() const {
    if (!_listFile) return std::vector<ServerEntry>{};
    try {
        const std::optional<SavedServerList> saved = ReadServerList(*_listFile);
        if (!saved) return std::vector<ServerEntry>{};
        if (IsSame(saved->given, _given)) return saved->servers;
        log::Info("Ignored the saved servers, which were learned from {}", saved->given.address.ToString());
        return std::nullopt;
    } catch (const FileError& error) {
        log::Warning("Ignored the saved servers: {}", error.what());
    } catch (const DataError& error) {
        log::Warning("Ignored the saved servers: {}", error.what());
    }
    return std::nullopt;
}

// Only what servers listed, as the given one needs no saving.
void NearestServers::Save() {
    if (!_listFile) return;
    std::vector<ServerEntry> listed;
    for (const Known& known : _servers) {
        if (known.isListed) listed.push_back(known.entry);
    }
    if (listed == _saved) return;
    try {
        WriteServerList(*_listFile, {_given, listed});
        _saved = std::move(listed);
    } catch (const FileError& error) {
        log::Warning("Could not save the servers: {}", error.what());
    }
}

void NearestServers::Measure(std::vector<Known> servers, bool isFresh) {
    // With only the current server there is nothing to choose, nor another to answer in its place.
    if (servers.size() == 1 && servers.front().entry.address == _current.address) {
        _isChecking = false;
        _servers = std::move(servers);
        if (isFresh) Save();
        _nextRound.Start(NextRoundSeconds(true), [this] { Refresh(); });
        return;
    }
    _measuring = std::move(servers);
    _probesLeft = _measuring.size();
    for (size_t index = 0; index < _measuring.size(); ++index) {
        const auto onDone = [this, index, isFresh](std::optional<double> roundTripSeconds) {
            Known& known = _measuring[index];
            known.isSilent = !roundTripSeconds;
            known.isLost = known.isLost && known.isSilent;
            known.roundTripSeconds = roundTripSeconds.value_or(0);
            if (--_probesLeft == 0) Publish(std::exchange(_measuring, {}), isFresh);
        };
        _probes.push_back(std::make_unique<Probe>(_network, _clock, EndpointOf(_measuring[index].entry), onDone));
    }
}

void NearestServers::Publish(std::vector<Known> measured, bool isFresh) {
    // The last probe is still on the stack, and does nothing more.
    _probes.clear();
    _isChecking = false;
    const std::vector<ServerEndpoint> gone = Judge(measured);
    const protocol::HostAndPort wasCurrent = _current.address;
    const bool isCurrentGone = std::ranges::find(gone, wasCurrent, &ServerEndpoint::address) != gone.end();

    // Ties keep the order in which they came. Those that were timed only for a doubt are not kept.
    SortKeepingTies(measured, std::less{}, [](const Known& known) {
        return std::tuple(known.isLost, known.isSilent, known.roundTripSeconds);
    });
    _servers.clear();
    for (Known& known : measured) {
        if (known.isKeptFromBefore && known.isSilent) continue;
        if (known.isListed || known.entry.address == _given.address) _servers.push_back(std::move(known));
    }
    if (isFresh) Save();
    for (const Known& known : _servers) {
        log::Debug("Server {} in {}: {}", known.entry.address.ToString(), protocol::RegionCode(known.entry.region),
                   known.isLost     ? "gone"
                   : known.isSilent ? "no answer"
                                    : fmt::format("{:.1f} ms", known.roundTripSeconds * 1000));
    }

    const Known* nearest = NearestReachable();
    _nextRound.Start(NextRoundSeconds(nearest != nullptr), [this] { Refresh(); });
    const Known* current = Lookup(_current.address);
    // One that is slow to answer, or not listed for now, may still serve the connections that the game has there.
    const bool mayMove = isCurrentGone || (current && IsReachable(*current));
    if (nearest && nearest->entry.address != _current.address && mayMove) MakeCurrent(*nearest, isCurrentGone);
    for (const ServerEndpoint& server : gone) {
        if (server.address == wasCurrent) continue;
        log::Warning("Lost the server at {}", server.address.ToString());
        otherLost.Raise(server);
    }
}

// A doubted server is gone once it fails to answer while another answers, and is back once it answers. While none
// answers, the link that is down may well be the player's own, and nothing is decided.
std::vector<ServerEndpoint> NearestServers::Judge(std::vector<Known>& measured) {
    const auto answered = [&](const protocol::HostAndPort& address) {
        const auto found = std::ranges::find(measured, address, [](const Known& known) { return known.entry.address; });
        return found != measured.end() && !found->isSilent;
    };
    std::vector<ServerEndpoint> gone;
    std::erase_if(_doubted, [&](const ServerEndpoint& doubted) {
        if (answered(doubted.address)) {
            log::Info("The server at {} answers again", doubted.address.ToString());
            return true;
        }
        const bool isAnotherAnswering = std::ranges::any_of(
            measured, [&](const Known& known) { return !known.isSilent && known.entry.address != doubted.address; });
        if (!isAnotherAnswering) return false;
        for (Known& known : measured) known.isLost = known.isLost || known.entry.address == doubted.address;
        gone.push_back(doubted);
        return true;
    });
    return gone;
}

// Servers may share a certificate, so a fingerprint tells none of them apart.
bool NearestServers::IsGiven(const ServerEntry& entry) const {
    return entry.address == _given.address || entry.address == _givenListedAs;
}

NearestServers::Known* NearestServers::Lookup(const protocol::HostAndPort& address) {
    const auto found = std::ranges::find(_servers, address, [](const Known& known) { return known.entry.address; });
    return found == _servers.end() ? nullptr : &*found;
}

const NearestServers::Known* NearestServers::NearestReachable() const {
    const auto found = std::ranges::find_if(_servers, IsReachable);
    return found == _servers.end() ? nullptr : &*found;
}

void NearestServers::MakeCurrent(const Known& server, bool afterLoss) {
    const ServerEntry entry = server.entry;
    _current = EndpointOf(entry);
    if (!afterLoss) return log::Info("Playing on the server at {}", entry.address.ToString());

    log::Warning("Lost the server; now playing on the one at {} in {}", entry.address.ToString(),
                 protocol::RegionCode(entry.region));
    movedOn.Raise(entry);
}

}  // namespace korvalen

/*
 * Saves the last known servers as JSON text and reads them back. Reading checks each region,
 * address and fingerprint while the result is built, so one bad value fails the whole list instead
 * of shortening it. Both directions must agree on the key names and on the text forms of region
 * and address, since what is written here is what the next start reads.
 */
#include "platform/net/server_list_file.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "base/data_node.h"

namespace korvalen {

using protocol::ServerEntry;

namespace {

// As long as the wire allows.
constexpr size_t kLongestFingerprint = 128;

protocol::HostAndPort ReadAddress(const DataNode& node) {
    const std::optional<protocol::HostAndPort> parsed = protocol::HostAndPort::Parse(node.AsString());
    // Require has to throw on failure, because the dereference below has no check of its own. Port
    // 0 is refused even when the text parses.
    node.Require(parsed && parsed->port != 0, "is not a host and port");
    return *parsed;
}

std::string ReadFingerprint(const DataNode& node) {
    std::string fingerprint = node.AsString();
    // An empty text passes, since all_of holds when there are no characters.
    node.Require(fingerprint.size() <= kLongestFingerprint &&
                     std::ranges::all_of(fingerprint, [](char c) { return std::isxdigit(c) != 0; }),
                 "is not a hexadecimal fingerprint");
    return fingerprint;
}

ServerEntry ReadEntry(const DataNode& node) {
    const DataNode region = node["region"];
    const std::optional<protocol::Region> parsedRegion = protocol::ParseRegion(region.AsString());
    region.Require(parsedRegion.has_value(), "is not a region");
    return {*parsedRegion, ReadAddress(node["address"]), ReadFingerprint(node["fingerprint"])};
}

}  // namespace

std::optional<SavedServerList> ReadServerList(const Path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return std::nullopt;
    const DataNode root = DataNode::Parse(*text, file.string());
    const DataNode given = root["given"];
    SavedServerList saved{.given = {ReadAddress(given["address"]), ReadFingerprint(given["fingerprint"])}};
    for (const DataNode& node : root["servers"].Elements()) saved.servers.push_back(ReadEntry(node));
    return saved;
}

void WriteServerList(const Path& file, const SavedServerList& saved) {
    // Made an array from the start, so that a list without servers is written as [] and not as
    // null.
    nlohmann::json servers = nlohmann::json::array();
    for (const ServerEntry& server : saved.servers) {
        servers.push_back({{"region", protocol::RegionCode(server.region)},
                           {"address", server.address.ToString()},
                           {"fingerprint", server.fingerprint}});
    }
    const nlohmann::json given{{"address", saved.given.address.ToString()}, {"fingerprint", saved.given.fingerprint}};
    WriteFileAtomically(file, nlohmann::json{{"given", given}, {"servers", servers}}.dump(2) + "\n");
}

}  // namespace korvalen

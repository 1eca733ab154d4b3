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

ServerEntry ReadEntry(const DataNode& node) {
    ServerEntry entry;
    const DataNode region = node["region"];
    const std::optional<protocol::Region> parsedRegion = protocol::ParseRegion(region.AsString());
    region.Require(parsedRegion.has_value(), "is not a region");
    entry.region = *parsedRegion;

    const DataNode address = node["address"];
    const std::optional<protocol::HostAndPort> parsed = protocol::HostAndPort::Parse(address.AsString());
    address.Require(parsed && parsed->port != 0, "is not a host and port");
    entry.address = *parsed;

    const DataNode fingerprint = node["fingerprint"];
    entry.fingerprint = fingerprint.AsString();
    fingerprint.Require(entry.fingerprint.size() <= kLongestFingerprint &&
                            std::ranges::all_of(entry.fingerprint, [](char c) { return std::isxdigit(c) != 0; }),
                        "is not a hexadecimal fingerprint");
    return entry;
}

}  // namespace

std::vector<ServerEntry> ReadServerList(const Path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return {};
    std::vector<ServerEntry> servers;
    for (const DataNode& node : DataNode::Parse(*text, file.string()).Elements()) servers.push_back(ReadEntry(node));
    return servers;
}

void WriteServerList(const Path& file, const std::vector<ServerEntry>& servers) {
    nlohmann::json list = nlohmann::json::array();
    for (const ServerEntry& server : servers) {
        list.push_back({{"region", protocol::RegionCode(server.region)},
                        {"address", server.address.ToString()},
                        {"fingerprint", server.fingerprint}});
    }
    WriteFileAtomically(file, list.dump(2) + "\n");
}

}  // namespace korvalen

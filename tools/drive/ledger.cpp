#include "drive/ledger.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "base/log.h"
#include "platform/backend/change_journal.h"
#include "services/backend/backend_manager.h"

namespace korvalen::drive {
namespace {

using Json = nlohmann::ordered_json;
namespace service = protocol::service;

constexpr std::string_view kDesync = "Checksums differ";

Json ValueOf(const protocol::ServiceValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    return std::get<std::string>(value);
}

Json Describe(const ChangeJournal::Entry& entry, const std::string& grant, Ledger::GrantTotals& totals) {
    Json line{{"journal", entry.position.journal}, {"position", entry.position.first}, {"change", entry.change.type}};
    if (entry.change.values.size() == 1) line["value"] = ValueOf(entry.change.values[0]);
    if (!grant.empty()) line["grant"] = grant;

    // The change has yet to reach the game's own copy, so these are the totals that it replaces, unless an earlier
    // change of the same grant, which reaches it together with this one, has replaced them.
    if (totals.grant != grant || grant.empty()) totals = {grant, {}};
    const Handle<BackendManager>& backend = BackendManager::Instance();
    const bool isTotal = entry.change.type == service::kTotalCoin || entry.change.type == service::kTotalGem;
    if (backend && isTotal) {
        const auto earlier = totals.reached.find(entry.change.type);
        if (earlier != totals.reached.end()) {
            line["before"] = earlier->second;
        } else {
            line["before"] =
                entry.change.type == service::kTotalCoin ? backend->GetTotalCoin() : backend->GetTotalGem();
        }
        if (const int* value = std::get_if<int>(&entry.change.values.at(0))) totals.reached[entry.change.type] = *value;
    }
    return line;
}

}  // namespace

Ledger::Ledger(const Path& file) : _descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) throw FileError("open", file, errno);
    Write(Json{{"started", getpid()}}.dump());
    ChangeJournal::ObserveAppends([this](const ChangeJournal::Entry& entry, const std::string& grant) {
        Write(Describe(entry, grant, _grantTotals).dump());
    });

    // The log is the one place that hears of every desync, from a match, a catch-up and a goal replay alike. The
    // terminal's level and tags are not kept, which a test's log can do without.
    log::Redirect([this](log::Level level, std::string_view line) {
        if (line.starts_with(kDesync))
            Write(
                Json{{"desync", line.substr(0, line.find('\n'))}}.dump(-1, ' ', false, Json::error_handler_t::replace));
        if (level >= log::Level::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

Ledger::~Ledger() {
    log::Redirect({});
    ChangeJournal::ObserveAppends({});
    close(_descriptor);
}

void Ledger::Owe(const OwedGrant& grant) const {
    Json line{{"owed", grant.ID}, {"coin", grant.coin}, {"gem", grant.gem}, {"from", grant.from}};
    if (grant.price != 0) line["price"] = grant.price;
    if (grant.opensChest) line["opensChest"] = true;
    if (grant.settlesMatch) {
        line["settlesMatch"] = true;
        line["goal"] = grant.goal;
        line["point"] = grant.point;
        if (grant.winsMatch) line["winsMatch"] = true;
    }
    if (grant.earnsChest) line["earnsChest"] = true;
    Write(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A single write, which a kill cannot cut in two; nor need it reach the disk, which outlives the process anyway.
void Ledger::Write(std::string line) const {
    line += '\n';
    if (write(_descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size())) return;

    // An account with a gap in it would only mislead.
    std::fprintf(stderr, "korvalen-drive: the ledger cannot be written: %s\n", std::strerror(errno));
    std::_Exit(1);
}

}  // namespace korvalen::drive

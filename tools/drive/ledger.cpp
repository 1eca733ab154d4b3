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

Json Describe(const ChangeJournal::Entry& entry, const std::string& grant) {
    Json line{{"journal", entry.position.journal}, {"position", entry.position.first}, {"change", entry.change.type}};
    if (entry.change.values.size() == 1) line["value"] = ValueOf(entry.change.values[0]);
    if (!grant.empty()) line["grant"] = grant;

    // The change has yet to reach the game's own copy, so these are the totals that it replaces.
    const Handle<BackendManager>& backend = BackendManager::Instance();
    if (backend && entry.change.type == service::kTotalCoin) line["before"] = backend->GetTotalCoin();
    if (backend && entry.change.type == service::kTotalGem) line["before"] = backend->GetTotalGem();
    return line;
}

}  // namespace

Ledger::Ledger(const Path& file) : _descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) throw FileError("open", file, errno);
    Write(Json{{"started", getpid()}}.dump());
    ChangeJournal::ObserveAppends(
        [this](const ChangeJournal::Entry& entry, const std::string& grant) { Write(Describe(entry, grant).dump()); });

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
    Write(Json{{"owed", grant.ID}, {"coin", grant.coin}, {"gem", grant.gem}, {"from", grant.from}}.dump(
        -1, ' ', false, Json::error_handler_t::replace));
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

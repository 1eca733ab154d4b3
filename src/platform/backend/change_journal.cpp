#include "platform/backend/change_journal.h"

#include "base/log.h"
#include "protocol/secrets.h"

namespace korvalen {

namespace {

ChangeJournal::AppendObserver& TheAppendObserver() {
    static ChangeJournal::AppendObserver observer;
    return observer;
}

}  // namespace

ChangeJournal::ChangeJournal(Path file) : _file(std::move(file)), _next{protocol::SecureRandomHex(16)} {
    if (!_file.empty()) Load();
}

void ChangeJournal::ObserveAppends(AppendObserver observer) {
    TheAppendObserver() = std::move(observer);
}

void ChangeJournal::AssignTo(const protocol::UserId& user) {
    if (_content.owner == user) return;
    if (!_content.owner.empty()) _content.entries.clear();
    _content.owner = user;
    Save();
}

void ChangeJournal::Append(protocol::ServiceMessage change) {
    _content.entries.push_back({_next, std::move(change)});
    ++_next.first;
    if (TheAppendObserver()) TheAppendObserver()(_content.entries.back());
    Save();
}

protocol::ChangePlayer ChangeJournal::NextBatch() const {
    protocol::ChangePlayer batch{.position = _content.entries.front().position};
    for (const Entry& entry : _content.entries) {
        const bool isFull = batch.changes.size() == protocol::kMostChangesPerRequest;
        if (isFull || entry.position.journal != batch.position->journal) break;
        batch.changes.push_back(entry.change);
    }
    return batch;
}

void ChangeJournal::Acknowledge(const protocol::ChangePlayer& batch) {
    std::erase_if(_content.entries, [&](const Entry& entry) {
        return entry.position.journal == batch.position->journal &&
               entry.position.first < batch.position->first + batch.changes.size();
    });
    Save();
}

void ChangeJournal::Load() {
    try {
        if (const auto bytes = ReadFile(_file)) _content = protocol::Decode<Content>(AsBytes(*bytes));
    } catch (const std::runtime_error& error) {
        log::Warning("The unsent changes are unreadable ({}), and were moved to {}", error.what(),
                     SetAside(_file).string());
    }
}

void ChangeJournal::Save() const {
    if (_file.empty()) return;
    try {
        WriteFileAtomically(_file, AsText(protocol::Encode(_content)));
    } catch (const FileError& error) {
        log::Error("{}", error.what());
    }
}

}  // namespace korvalen

/*
 * Holds the changes in order in `_content` and writes all of it to the file anew after each edit,
 * so the file is a whole copy and not a log. A change gets its position from `_next` as it is
 * appended, goes out through NextBatch, and leaves only through Acknowledge or a change of owner.
 * NextBatch removes nothing, so a batch whose answer was lost is built again from the same first
 * position.
 */
#include "platform/backend/change_journal.h"

#include <algorithm>

#include "base/log.h"
#include "protocol/secrets.h"

namespace korvalen {

namespace {

ChangeJournal::AppendObserver& TheAppendObserver() {
    static ChangeJournal::AppendObserver observer;
    return observer;
}

}  // namespace

// Load leaves `_next` alone: entries from the file keep the name of the run that made them, and
// new ones follow under this run's name.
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

// A failed save is only logged here. The change stays in memory and is still handed out by
// NextBatch.
void ChangeJournal::Append(protocol::ServiceMessage change) {
    Add(std::move(change));
    Show(1, {});
    Save();
}

// A grant that its save cannot hold is not taken, so that the profile keeps owing it: were the journal to send it from
// memory alone, a kill after the server had it would leave the profile to pay it again.
bool ChangeJournal::AppendGrant(const std::string& grant, std::vector<protocol::ServiceMessage> changes) {
    if (HasPaid(grant)) return false;
    const Content before = _content;
    // The number is put back along with the content, because Acknowledge counts on the positions
    // of one journal having no gaps.
    const protocol::JournalPosition next = _next;
    for (protocol::ServiceMessage& change : changes) Add(std::move(change));
    std::vector<std::string>& paid = _content.paidGrants;
    paid.push_back(grant);
    // With 256 kept, the 257th grant pushes out the oldest, for which HasPaid is false from then
    // on.
    if (paid.size() > kGrantsKept) paid.erase(paid.begin(), paid.end() - kGrantsKept);
    if (!Save()) {
        _content = before;
        _next = next;
        return false;
    }
    Show(changes.size(), grant);
    return true;
}

bool ChangeJournal::HasPaid(const std::string& grant) const {
    return std::ranges::count(_content.paidGrants, grant) > 0;
}

void ChangeJournal::Add(protocol::ServiceMessage change) {
    _content.entries.push_back({_next, std::move(change)});
    ++_next.first;
}

void ChangeJournal::Show(size_t latest, const std::string& grant) const {
    if (!TheAppendObserver()) return;
    for (auto entry = _content.entries.end() - static_cast<std::ptrdiff_t>(latest); entry != _content.entries.end();) {
        TheAppendObserver()(*entry++, grant);
    }
}

// Only the first change's position is sent, so the others must follow it number by number under
// the same name. Entries a4, a5, b0 give a batch at a4 with two changes, and b0 waits for the
// next.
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
    // Goes by position and not by count, so changes appended while the batch was on its way stay.
    // A batch at 4 with two changes removes 4 and 5, but not 6, and acknowledging it again removes
    // nothing.
    std::erase_if(_content.entries, [&](const Entry& entry) {
        return entry.position.journal == batch.position->journal &&
               entry.position.first < batch.position->first + batch.changes.size();
    });
    Save();
}

void ChangeJournal::Load() {
    try {
        const std::optional<std::string> bytes = ReadFile(_file);
        if (!bytes) return;
        // The form without grants is tried first and starts with none paid. Only when that fails
        // are the bytes read as the present form.
        if (const auto earlier = protocol::TryDecode<EarlierContent>(AsBytes(*bytes))) {
            _content = {earlier->owner, earlier->entries, {}};
        } else {
            _content = protocol::Decode<Content>(AsBytes(*bytes));
        }
    } catch (const std::runtime_error& error) {
        _setAside = SetAside(_file);
        log::Warning("The unsent changes are unreadable ({}), and were moved to {}", error.what(), _setAside->string());
    }
}

bool ChangeJournal::Save() const {
    if (_file.empty()) return true;
    try {
        WriteFileAtomically(_file, AsText(protocol::Encode(_content)));
        return true;
    } catch (const FileError& error) {
        log::Error("{}", error.what());
        return false;
    }
}

}  // namespace korvalen

#pragma once

#include <functional>

#include "base/files.h"
#include "protocol/backend/backend_messages.h"

namespace korvalen {

// The changes to the player object that the server has not acknowledged yet, kept in a file so that neither an outage
// nor a crash loses one. A file that cannot be read is set aside; one that cannot be written is logged.
class ChangeJournal {
public:
    struct Entry {
        protocol::JournalPosition position;
        protocol::ServiceMessage change;

        void Describe(auto& fields) { fields(position, change); }
    };

    // An empty path keeps the journal in memory only.
    explicit ChangeJournal(Path file);

    // Shows every journal's changes, as they are appended and before they are saved, to a tool that keeps its own
    // account of them. Main thread; an empty observer ends it.
    using AppendObserver = std::function<void(const Entry&)>;
    static void ObserveAppends(AppendObserver observer);

    // Changes made for another account are dropped; those made before any login count as this one's.
    void AssignTo(const protocol::UserId& user);

    void Append(protocol::ServiceMessage change);

    // Oldest first.
    const std::vector<Entry>& Unacknowledged() const { return _content.entries; }

    // Some of the oldest changes, of which there must be one; and the end of their wait.
    protocol::ChangePlayer NextBatch() const;
    void Acknowledge(const protocol::ChangePlayer& batch);

private:
    struct Content {
        protocol::UserId owner;
        std::vector<Entry> entries;

        void Describe(auto& fields) { fields(owner, entries); }
    };

    void Load();
    void Save() const;

    Path _file;
    Content _content;

    // Each run numbers its changes under a new name. Were the numbers to go on from the file, a data folder restored
    // from a backup would use some again, and the server would take those changes for repeats.
    protocol::JournalPosition _next;
};

}  // namespace korvalen

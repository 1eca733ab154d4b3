#pragma once

#include <functional>
#include <optional>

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

    // Shows every journal's changes, as they are appended (a grant's once its save has held them), to a tool that keeps
    // its own account of them, with the grant that they come from, if any. Main thread; an empty observer ends it.
    using AppendObserver = std::function<void(const Entry&, const std::string& grant)>;
    static void ObserveAppends(AppendObserver observer);

    // Changes made for another account are dropped; those made before any login count as this one's.
    void AssignTo(const protocol::UserId& user);

    void Append(protocol::ServiceMessage change);

    // The changes that pay a grant of the profile's, all in one save with the grant's id, and only if no earlier
    // append has paid it. False when one has, or when the save fails, which leaves the journal as it was.
    bool AppendGrant(const std::string& grant, std::vector<protocol::ServiceMessage> changes);
    bool HasPaid(const std::string& grant) const;

    // Where an unreadable file was set aside as this journal loaded, if it was.
    const std::optional<Path>& SetAsideFile() const { return _setAside; }

    // Oldest first.
    const std::vector<Entry>& Unacknowledged() const { return _content.entries; }

    // Some of the oldest changes, of which there must be one; and the end of their wait.
    protocol::ChangePlayer NextBatch() const;
    void Acknowledge(const protocol::ChangePlayer& batch);

private:
    // Far more grants than the profile could owe between two of its saves.
    static constexpr size_t kGrantsKept = 256;

    struct Content {
        protocol::UserId owner;
        std::vector<Entry> entries;
        std::vector<std::string> paidGrants;  // the latest last

        void Describe(auto& fields) { fields(owner, entries, paidGrants); }
    };

    // As earlier versions saved it.
    struct EarlierContent {
        protocol::UserId owner;
        std::vector<Entry> entries;

        void Describe(auto& fields) { fields(owner, entries); }
    };

    void Load();
    bool Save() const;
    void Add(protocol::ServiceMessage change);
    // To the observer, the latest entries.
    void Show(size_t latest, const std::string& grant) const;

    Path _file;
    std::optional<Path> _setAside;
    Content _content;

    // Each run numbers its changes under a new name. Were the numbers to go on from the file, a data folder restored
    // from a backup would use some again, and the server would take those changes for repeats.
    protocol::JournalPosition _next;
};

}  // namespace korvalen

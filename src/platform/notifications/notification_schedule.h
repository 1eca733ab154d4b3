#pragma once

#include <functional>
#include <vector>

#include "base/date_time.h"
#include "base/files.h"
#include "platform/notifications/local_notifications.h"

namespace korvalen {

class Clock;

// Notifications for a machine that has no service to keep them. They wait in a file, so one that comes due between two
// runs is shown at the start of the second. A damaged file is set aside, and one that cannot be written is logged.
class NotificationSchedule final : public LocalNotifications {
public:
    using Show = std::function<void(const std::string& title, const std::string& message)>;

    NotificationSchedule(Path file, const Clock& clock, Show show);

    void Schedule(const Notification& notification) override;
    void CancelAll() override;

    // Shows what is due. Call it in every frame, also while the game is paused.
    void Poll();

private:
    struct Entry {
        int id = 0;
        DateTime due;  // UTC
        std::string title;
        std::string message;

        void Describe(auto& fields) { fields(id, due.ticks, title, message); }
    };

    void Load();
    void Save() const;

    Path _file;
    const Clock& _clock;
    Show _show;
    std::vector<Entry> _entries;
};

}  // namespace korvalen

/*
 * Keeps pending notifications in memory and writes the whole list to a file after a change.
 * Construction loads what an earlier run left, Schedule and CancelAll edit the list, and Poll
 * hands due entries to the show callback and then drops them. A failed write leaves the list in
 * memory as it is, so this run still shows its entries.
 */
#include "platform/notifications/notification_schedule.h"

#include "base/clock.h"
#include "base/log.h"
#include "protocol/wire/codec.h"

namespace korvalen {

NotificationSchedule::NotificationSchedule(Path file, const Clock& clock, Show show)
    : _file(std::move(file)), _clock(clock), _show(std::move(show)) {
    Load();
}

void NotificationSchedule::Schedule(const Notification& notification) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.id == notification.id; });
    // Kept as a moment and not as a delay, so that time between runs counts: 90 seconds asked for
    // at 12:00:00 fall due at 12:01:30.
    const DateTime due = _clock.UtcNow().AddSeconds(notification.delaySeconds);
    _entries.push_back({notification.id, due, notification.title, notification.message});
    Save();
}

void NotificationSchedule::CancelAll() {
    if (_entries.empty()) return;
    _entries.clear();
    Save();
}

void NotificationSchedule::Poll() {
    if (_entries.empty()) return;
    // Both passes share one reading of the clock. With two, an entry could fall due in between and
    // be erased without being shown.
    const DateTime now = _clock.UtcNow();
    const auto isDue = [&](const Entry& entry) { return entry.due <= now; };
    // _show must not call Schedule or CancelAll, which would change the list during this loop.
    for (const Entry& entry : _entries) {
        if (isDue(entry)) _show(entry.title, entry.message);
    }
    if (std::erase_if(_entries, isDue) > 0) Save();
}

void NotificationSchedule::Load() {
    try {
        const std::optional<std::string> content = ReadFile(_file);
        if (!content) return;
        if (auto entries = protocol::TryDecode<std::vector<Entry>>(AsBytes(*content))) {
            _entries = std::move(*entries);
        } else {
            log::Warning("The scheduled notifications are damaged, and were moved to {}", SetAside(_file).string());
        }
    } catch (const FileError& error) {
        log::Warning("{}", error.what());
    }
}

void NotificationSchedule::Save() const {
    try {
        WriteFileAtomically(_file, AsText(protocol::Encode(_entries)));
    } catch (const FileError& error) {
        log::Warning("{}", error.what());
    }
}

}  // namespace korvalen

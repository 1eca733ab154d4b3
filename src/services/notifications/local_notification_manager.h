#pragma once

#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/singleton.h"

namespace korvalen {

// Reminds the player of the game while it is in the background; every return cancels the reminders. It needs the
// LocalNotifications service.
class LocalNotificationManager final : public Singleton<LocalNotificationManager>, public IManager {
public:
    // Cancels everything that is scheduled, by this run or an earlier one.
    void Init() override;

    void ScheduleCustom(const std::string& message, DateTime date);
    void ScheduleCustom02(const std::string& message, double delaySeconds);
    void ScheduleNotification(const std::string& body, DateTime date) { ScheduleCustom(body, date); }

    static void Log(const std::string& message);

    // The game is going to the background: now is the time to schedule reminders.
    Event<> onRemindersDue;

private:
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace korvalen

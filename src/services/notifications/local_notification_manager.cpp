/*
 * Hands reminders to the platform's notification service and cancels them when the player comes
 * back. Going to the background raises onRemindersDue, the moment for its handlers to schedule;
 * coming back, or a change of focus, runs Init, which cancels everything. The two scheduling
 * methods differ in how the delay is given and in icon and colour, and share one helper.
 */
#include "services/notifications/local_notification_manager.h"

#include <climits>

#include "base/clock.h"
#include "base/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "platform/notifications/local_notifications.h"

namespace korvalen {

namespace {

void Schedule(Scene& scene, const std::string& message, double delaySeconds, Notification::Icon icon, Color color) {
    // The id is random and kept nowhere, so a single reminder cannot be called off later;
    // cancelling goes through CancelAll.
    scene.Services().Get<LocalNotifications>().Schedule({.id = scene.GetRandom().Range(0, INT_MAX),
                                                         .delaySeconds = delaySeconds,
                                                         .title = "Korvalen",
                                                         .message = message,
                                                         .ticker = "Ticker",
                                                         .sound = true,
                                                         .vibrate = true,
                                                         .light = true,
                                                         .smallIcon = icon,
                                                         .smallIconColor = color,
                                                         .largeIcon = "app_icon"});
}

}  // namespace

void LocalNotificationManager::Init() {
    GetScene().Services().Get<LocalNotifications>().CancelAll();
}

void LocalNotificationManager::ScheduleCustom(const std::string& message, DateTime date) {
    // `date` must be on the same clock as Now(), not UtcNow(): ten minutes ahead gives a delay of
    // 600 seconds.
    const double delaySeconds = date.SecondsSince(GetScene().GetClock().Now());
    Schedule(GetScene(), message, delaySeconds, Notification::Icon::Bell, {0.5F, 0.5F, 0.5F, 1});
}

void LocalNotificationManager::ScheduleCustom02(const std::string& message, double delaySeconds) {
    Schedule(GetScene(), message, delaySeconds, Notification::Icon::Message, {0, 0.5F, 0, 1});
}

void LocalNotificationManager::Log(const std::string& message) {
    log::Debug("<color=yellow>[Notification] {}", message);
}

void LocalNotificationManager::OnApplicationPause(bool isPaused) {
    // Returns before Init, which would cancel what the handlers have just scheduled.
    if (isPaused) return onRemindersDue.Raise();
    Init();
}

void LocalNotificationManager::OnApplicationFocus(bool /*hasFocus*/) {
    Init();
}

}  // namespace korvalen

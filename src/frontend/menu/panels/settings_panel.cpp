/*
 * Keeps the vibration buttons in step with the stored setting, and schedules the two test
 * notifications.
 */
#include "frontend/menu/panels/settings_panel.h"

#include "base/clock.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"
#include "services/notifications/local_notification_manager.h"

namespace korvalen {

// Exactly one button of the pair is active afterwards.
void SettingsPanel::SetVibrateButton(bool on) {
    _vibrate_On_Button->SetActive(on);
    _vibrate_Off_Button->SetActive(!on);
    DataManager::Instance()->SetVibrateOn(on);
}

void SettingsPanel::OnNotificationButton01() {
    LocalNotificationManager& notifications = *LocalNotificationManager::Instance();
    // Takes a point in time, ten seconds from now by the scene's clock, while ScheduleCustom02 is
    // given a bare 5.
    notifications.ScheduleCustom("NOTIFICATION 1", notifications.GetScene().GetClock().Now().AddSeconds(10));
}

void SettingsPanel::OnNotificationButton02() {
    LocalNotificationManager::Instance()->ScheduleCustom02("NOTIFICATION 2", 5);
}

}  // namespace korvalen

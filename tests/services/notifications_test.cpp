/*
 * Follows reminders from a pause of the scene to the text that is shown, on a clock that the tests
 * move by hand. The pause makes the manager raise onRemindersDue, the fixture's handler schedules
 * two reminders, and the schedule shows those that are due when polled. Building the schedule
 * again on the same file plays a later run of the game. The last test hands texts to a helper
 * script found through PATH.
 */
#include <gmock/gmock.h>

#include "engine/test_scene.h"
#include "platform/notifications/desktop_notification.h"
#include "platform/notifications/notification_schedule.h"
#include "server/waiting.h"
#include "services/notifications/local_notification_manager.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using namespace testing;

struct Notifications : Test, TestScene {
    TemporaryFolder folder;
    std::vector<std::string> shown;
    std::optional<NotificationSchedule> schedule;
    LocalNotificationManager& manager = scene.Root().AddChild("Notifications").Add<LocalNotificationManager>();

    Notifications() {
        StartRun();
        // "chest" is given the moment it is due, 600 seconds from now, and "soon" a delay of 5
        // seconds.
        manager.onRemindersDue.Subscribe(manager, [this] {
            manager.ScheduleCustom("chest", clock.Now().AddSeconds(600));
            manager.ScheduleCustom02("soon", 5);
        });
    }

    void StartRun() {
        // emplace destroys the old schedule before it builds the next, so what a new run knows of
        // earlier reminders comes from the file.
        schedule.emplace(folder / "notifications", clock,
                         [this](const std::string&, const std::string& message) { shown.push_back(message); });
        scene.Services().Provide<LocalNotifications>(*schedule);
    }

    std::vector<std::string> ShownAfter(double seconds) {
        clock.Advance(seconds);
        schedule->Poll();
        // Empties the list as well, so each call returns just what was shown since the last one.
        return std::exchange(shown, {});
    }
};

TEST_F(Notifications, RemindersComeOnceWhenDueAlsoInALaterRun) {
    scene.NotifyPause(true);
    EXPECT_THAT(ShownAfter(4), IsEmpty());
    // 4 + 595 = 599 seconds after the pause: "soon" is past its 5 seconds, "chest" is one second
    // short and comes in the next run.
    EXPECT_THAT(ShownAfter(595), ElementsAre("soon"));

    StartRun();
    EXPECT_THAT(ShownAfter(1), ElementsAre("chest"));
    StartRun();
    EXPECT_THAT(ShownAfter(1000), IsEmpty());
}

TEST_F(Notifications, EveryReturnToTheGameCancelsThem) {
    const std::function<void()> returns[] = {[&] { scene.NotifyPause(false); }, [&] { scene.NotifyFocus(true); },
                                             [&] { scene.NotifyFocus(false); }, [&] { manager.Init(); }};
    for (const auto& comeBack : returns) {
        scene.NotifyPause(true);
        comeBack();
        // The new run reads the file again, so a cancellation that stayed in memory would fail
        // here.
        StartRun();
        EXPECT_THAT(ShownAfter(1000), IsEmpty());
    }
}

TEST_F(Notifications, ADamagedFileIsSetAside) {
    const LogCapture log;
    WriteFileAtomically(folder / "notifications", "\xFF\xFF nonsense");
    StartRun();
    EXPECT_TRUE(log.Contains("damaged"));

    scene.NotifyPause(true);
    // Both are due in this one poll, and "chest" comes first although "soon" was due earlier.
    EXPECT_THAT(ShownAfter(600), ElementsAre("chest", "soon"));
}

TEST(DesktopNotification, HandsItsTextsOverAsTheyAreAndSurvivesAMissingHelper) {
    const LogCapture log;
    const TemporaryFolder folder;
    const std::string usualPath = std::getenv("PATH");
    // PATH now names just the empty folder, so the first call finds no helper and its text is
    // lost.
    setenv("PATH", folder.Root().c_str(), 1);
    ShowDesktopNotification("Title", "lost");
    WriteFileAtomically(folder / "notify-send", "#!/bin/sh\necho \"$2|$3|$4\" > \"$0.heard\"\n");
    permissions(folder / "notify-send", std::filesystem::perms::owner_all);
    // The expected "--" keeps a title that starts with a dash from being read as an option, and
    // $(here) arrives unexpanded because no shell sees it on the way.
    ShowDesktopNotification("-Title", "it's $(here)");
    setenv("PATH", usualPath.c_str(), 1);

    Network waiting;
    PollUntil(waiting, [&] { return ReadFile(folder / "notify-send.heard") == "--|-Title|it's $(here)\n"; });
    EXPECT_TRUE(log.Contains("Cannot show the notification \"lost\""));
}

}  // namespace
}  // namespace korvalen

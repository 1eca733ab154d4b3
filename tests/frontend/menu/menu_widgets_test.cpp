/*
 * Builds single menu widgets on a test screen, lets time run in seconds and reads back the texts
 * that are visible. Most checks compare the whole list of visible texts, so a leftover from an
 * earlier state fails them too.
 */
#include <gmock/gmock.h>

#include "client/gui/kit/containers.h"
#include "engine/ui/test_screen.h"
#include "frontend/loader/loader_canvas.h"
#include "frontend/menu/widgets/menu_notification_message.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "frontend/social/popups/invitation_popups.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct MenuWidgets : testing::Test, TestScreen {
    SceneObject& canvas = kit::Group(scene.Root()).With<ui::Canvas>(kit::kLandscape);
};

TEST_F(MenuWidgets, TheLoadersBarStandsStillWhileItIsHeld) {
    const Handle<LoaderCanvas> loader = LoaderCanvas::Build(scene.Root());
    loader->Open_Loader();
    EXPECT_THAT(inspector.VisibleTexts(), Contains("%0"));
    RunFor(2);
    loader->HoldBar();
    const std::vector<std::string> held = inspector.VisibleTexts();
    // Ten seconds are far more than the bar needs to fill, so a bar that still ran would show
    // another text.
    RunFor(10);
    EXPECT_EQ(inspector.VisibleTexts(), held);

    loader->ResumeBar();
    // Time under the hold does not count: the bar has run for 2 + 1.5 = 3.5 seconds here and is
    // not full, and at 4.5 seconds it is.
    RunFor(1.5F);
    EXPECT_FALSE(loader->IsBarFull());
    RunFor(1);
    EXPECT_TRUE(loader->IsBarFull());
    EXPECT_THAT(inspector.VisibleTexts(), Contains("100%"));
}

TEST_F(MenuWidgets, AToastReplacesTheLastOneAndRemovesItself) {
    MenuNotificationMessage::ShowMessage(canvas, "first");
    RunFor(2);
    MenuNotificationMessage::ShowMessage(canvas, "second");
    RunFor(2);
    // Only the second toast is left, and it still has its own time to run. Two seconds later the
    // canvas has no children, so a toast is removed and not just hidden.
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("second"));
    RunFor(2);
    EXPECT_THAT(canvas.Children(), IsEmpty());
}

TEST_F(MenuWidgets, ABubbleShowsOnlyAPositiveCount) {
    NotificationBubble& bubble = NotificationBubble::Build(kit::Group(canvas).Size(200), "bubble");
    for (const int none : {0, -1}) {
        // Showing 3 again in each round also proves that a hidden bubble comes back.
        bubble.Show(3);
        EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("3"));
        bubble.Show(none);
        EXPECT_THAT(inspector.VisibleTexts(), IsEmpty());
    }
}

TEST_F(MenuWidgets, AFriendRequestByNameAloneCanBeDismissed) {
    FriendRequestPopup& popup = FriendRequestPopup::Build(canvas);
    // The same popup is opened for both answers, so it has to be reusable after it was closed.
    for (const char* answer : {"acceptButton", "declineButton"}) {
        popup.OpenFriendRequestPanel("Ann", 7, 4);
        RunFor(1);
        EXPECT_THAT(inspector.VisibleTexts(), testing::IsSupersetOf({"Ann", "7", "4"}));
        Tap(answer);
        EXPECT_THAT(inspector.VisibleTexts(), IsEmpty());
    }
}

}  // namespace
}  // namespace korvalen

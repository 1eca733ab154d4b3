/*
 * Runs the general views in the full user interface scene, with a view that keeps a diary of its
 * hooks as the target. The diary is never emptied, so each expectation tells the whole story of
 * its test. Views are added while the fixture's members are built, and the constructor's body then
 * initializes the manager, which needs them registered by then.
 */
#include <gmock/gmock.h>

#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/gui_view_message.h"
#include "client/ui_scene.h"

namespace korvalen {
namespace {

class DiaryView final : public GUIView {
public:
    std::string diary;

private:
    void BuildLayout() override {}
    void OnOpen() override { diary += "open "; }
    void OnClose() override { diary += "close "; }
    void OnExecute() override { diary += "execute "; }
};

struct ScreensTest : testing::Test, UiScene {
    DiaryView& view = gui.AddView<DiaryView>("diary");
    GUIViewLoading& loading = gui.AddView<GUIViewLoading>("loading");
    GUIViewDialog& dialog = gui.AddView<GUIViewDialog>("dialog");
    GUIViewMessage& message = gui.AddView<GUIViewMessage>("message");

    ScreensTest() { gui.Initialize(nullptr); }
};

TEST_F(ScreensTest, AnOpenViewKeepsItsDataUntilItIsSwitchedTo) {
    gui.Open<DiaryView>(1);
    // The popup adds nothing to the diary and leaves the data at 1, while the switch below closes
    // and opens the view and so brings in the 3.
    view.Popup<DiaryView>(2);
    EXPECT_EQ(std::any_cast<int>(view.Data()), 1);
    view.Switch<DiaryView>(3);
    EXPECT_EQ(std::any_cast<int>(view.Data()), 3);
    gui.CloseAll();
    // A second close of everything must add no second "close ".
    gui.CloseAll();
    EXPECT_EQ(view.diary, "open close open close ");
}

TEST_F(ScreensTest, LoadingHandsOverInRealTimeUnlessItIsClosed) {
    scene.SetTimeScale(0);
    gui.Open<GUIViewLoading>()->FinishWith<DiaryView>();
    RunFor(1.9F);
    // Closed a tenth of a second before the hand-over at 2 seconds, when the target has been
    // executed but not opened.
    loading.Close();
    RunFor(5);
    EXPECT_EQ(view.diary, "execute ");

    gui.Open<GUIViewLoading>()->FinishWith<DiaryView>();
    RunFor(2.1F);
    EXPECT_TRUE(view.IsOpen() && loading.IsOpen());
    RunFor(1);
    EXPECT_FALSE(loading.IsOpen());
}

TEST_F(ScreensTest, AMessageCoversADialogAndAnAnswerMayAskAgain) {
    gui.Open<GUIViewDialog>()->Set("Retry?", "Yes", "No", [&] { dialog.Set("Again?", "Yes", "No", {}, {}); }, {});
    gui.Open<GUIViewMessage>()->SetMessage("<b>Wait</b>", [&] { view.Open(); });
    RunFor(1);
    // A widget that is covered has no point to tap, which shows that the message lies over the
    // dialog opened before it.
    EXPECT_FALSE(screen.FindWidget("_optionAButton").point);
    // The tags are shown as typed, not read as markup.
    EXPECT_THAT(screen.VisibleTexts(), testing::Contains("<b>Wait</b>"));

    Tap("_okButton");
    EXPECT_TRUE(view.IsOpen());
    // The message is gone, so the dialog can be reached again. Its action sets a new question, and
    // that keeps it open.
    Tap("_optionAButton");
    EXPECT_THAT(screen.VisibleTexts(), testing::Contains("Again?"));
    Tap("_optionBButton");
    EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace
}  // namespace korvalen

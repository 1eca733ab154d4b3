/*
 * Drives the screen manager with a probe view that writes down its hooks, and with the real
 * loading, dialog and message views. The fixture adds the views first and initializes the manager
 * last, and every test begins with all of them closed. Tests then open, switch and close views
 * through the manager or from another view, and read the probe's notes, its data or the visible
 * texts. Taking the notes empties them, so each check covers only what happened since the one
 * before.
 */
#include <gmock/gmock.h>

#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/gui_view_message.h"
#include "engine/ui/test_screen.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

// Notes each hook that runs.
class Probe : public GUIView {
public:
    std::string TakeCalls() { return std::exchange(_calls, ""); }

private:
    void BuildLayout() override {}
    void OnOpen() override { _calls += "open "; }
    void OnClose() override { _calls += "close "; }
    void OnExecute() override { _calls += "execute "; }
    void OnTick() override { _calls += "tick "; }

    std::string _calls;
};

// Never added to the manager, so that a switch to a view that does not exist can be tried.
class Absent final : public Probe {};

struct Tag final : GUIWidget {
    bool isDone = false;
    bool IsActive() const override { return !isDone; }
};

struct ScreenFrameworkTest : testing::Test, TestScreen {
    GUIManager& screens = scene.Root().AddChild("screens").Add<GUIManager>();
    Probe& probe = screens.AddView<Probe>("probe");
    GUIViewLoading& loading = screens.AddView<GUIViewLoading>("loading");
    GUIViewDialog& dialog = screens.AddView<GUIViewDialog>("dialog");
    GUIViewMessage& message = screens.AddView<GUIViewMessage>("message");

    void SetUp() override {
        // Before the manager is initialized, opening a registered view yields null.
        ASSERT_EQ(screens.Open<Probe>(), nullptr);
        screens.Initialize(nullptr);
    }
};

TEST_F(ScreenFrameworkTest, AViewOpensOnceAndKeepsItsDataUntilItIsOpenedAnew) {
    // Neither the tick nor the close may leave a note, as the probe is not open yet. The open and
    // the tick further down account for the whole "open tick ".
    screens.Tick();
    screens.Close<Probe>();
    screens.Open<Probe>(1);
    // Asking for a view that is already open returns that view, runs no second open and leaves its
    // data at 1.
    EXPECT_EQ(probe.Popup<Probe>(2), &probe);
    screens.Tick();
    EXPECT_EQ(probe.TakeCalls(), "open tick ");
    EXPECT_EQ(std::any_cast<int>(probe.Data()), 1);

    probe.Switch<Probe>(3);
    // The view that switches closes even when the target is missing. The notes are "close open "
    // from the switch to itself and "close " from this one.
    EXPECT_EQ(probe.Switch<Absent>(), nullptr);
    EXPECT_EQ(probe.TakeCalls(), "close open close ");
    EXPECT_EQ(std::any_cast<int>(probe.Data()), 3);
    EXPECT_FALSE(probe.Object().IsActive());
}

TEST_F(ScreenFrameworkTest, WidgetsGoWhenTheyAreDoneEvenOnAClosedViewAndTheRestWithTheContext) {
    std::vector<Handle<Tag>> tags;
    for (int count = 0; count < 4; ++count) {
        tags.emplace_back(probe.CreateWidget<Tag>([](SceneObject& object) { object.Add<Tag>(); }));
    }
    // The four widgets end in different ways: the first is destroyed from outside before the
    // manager ticks, the next two are done in the same tick, and the last stays until the context
    // is cleared.
    tags[0]->Object().Destroy();
    tags[1]->isDone = tags[2]->isDone = true;
    screens.Tick();
    EXPECT_FALSE(tags[1] || tags[2]);
    EXPECT_TRUE(tags[3]);
    screens.ClearContext();
    EXPECT_FALSE(tags[3]);
}

TEST_F(ScreenFrameworkTest, LoadingHandsOverInRealTimeUnlessItIsClosedFirst) {
    // With the time scale at zero, only real time can move the loading view on.
    scene.SetTimeScale(0);
    screens.Open<GUIViewLoading>()->FinishWith<Probe>();
    RunFor(1.9F);
    // The target is executed ahead of its opening. It opens at 2 seconds, under the loading view,
    // which closes at 3.
    EXPECT_EQ(probe.TakeCalls(), "execute ");
    RunFor(0.2F);
    EXPECT_EQ(probe.TakeCalls(), "open ");
    RunFor(0.8F);
    EXPECT_TRUE(loading.IsOpen());
    RunFor(0.2F);
    EXPECT_FALSE(loading.IsOpen());

    screens.Open<GUIViewLoading>()->FinishWith<Probe>();
    screens.CloseAll();
    // Four seconds is past both moments, so a hand-over that survived the close would show.
    RunFor(4);
    EXPECT_FALSE(probe.IsOpen());
}

TEST_F(ScreenFrameworkTest, ADialogActsBeforeItClosesAndStaysForAQuestionThatItsActionAsks) {
    screens.Open<GUIViewDialog>()->Set(
        "No match", "Ok", "Cancel", [&] { dialog.Popup<GUIViewDialog>()->Set("Still none", "Retry", "Leave", {}, {}); },
        {});
    TapText("Ok");
    // The action runs while the dialog is still open, so the popup returns the same dialog and its
    // new question replaces the old one. The close that normally follows an answer must then not
    // happen.
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("Still none", "Leave", "Retry"));
    TapText("Leave");
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ScreenFrameworkTest, AMessageCompletesOnEveryCloseUntilItIsReplaced) {
    int completions = 0;
    screens.Open<GUIViewMessage>()->SetMessage("Connection lost", [&] { ++completions; });
    Tap("_okButton");
    // Opened without a new message, the view keeps the earlier callback, so closing everything
    // counts the second completion.
    screens.Open<GUIViewMessage>();
    screens.CloseAll();
    EXPECT_EQ(completions, 2);
    screens.Open<GUIViewMessage>()->SetMessage("Saved");
    Tap("_okButton");
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace korvalen

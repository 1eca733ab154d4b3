/*
 * Drives the kit's widgets with taps and keys on a test screen, then reads back the visible texts
 * and the values reported. It covers text fields, dropdowns, the note of an empty list and the
 * cost of a long one. Changes show up after a delivered frame, except where a test handles input
 * by hand to look at a key in between.
 */
#include "client/gui/kit/kit.h"

#include <gmock/gmock.h>

#include "client/gui/kit_gallery.h"
#include "engine/ui/display_list.h"
#include "engine/ui/test_screen.h"

namespace korvalen::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct KitTest : testing::Test, TestScreen {
    SceneObject& canvas = scene.Root().AddChild("canvas").Add<ui::Canvas>(kLandscape).Object();
};

TEST_F(KitTest, AFieldEditsWholeCharactersUpToItsLimitAndKeepsTheKeysFromTheGame) {
    const Widget field = TextField(canvas, "name", "Your name");
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe(*field, [&](const std::string& text) { ended.push_back(text); });
    // Keys typed before the field is tapped must not reach it.
    Type("unheard");
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("Your name"));

    Tap("name");
    // The line break is dropped and the limit counts characters, not bytes: Çağrı is 5 characters
    // but 8 bytes in UTF-8. Two steps left put the cursor after the ğ, which is then replaced by
    // g.
    Type("Çağ\nrı and more");
    Strike(Key::Left);
    Strike(Key::Left);
    Strike(Key::Backspace);
    Type("g");
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("Çagrı"));

    input.PressKey(Key::Escape);
    system.HandleInput();
    // The field has used up the key, so the game does not see it. This must be read before
    // BeginFrame starts the next frame.
    EXPECT_FALSE(input.WasPressed(Key::Escape));
    input.BeginFrame();
    EXPECT_THAT(ended, ElementsAre("Çagrı"));

    Tap("name");
    // Hiding a field in the middle of typing must end the typing, or the keys would stay withheld
    // from the game.
    canvas.SetActive(false);
    Deliver();
    EXPECT_FALSE(input.IsTyping());
}

// Escape quits the game; in a field, the first one only ends the typing, so that a slip does not lose the game.
TEST_F(KitTest, EscapeInAFieldEndsTheTypingAndTheNextOneReachesTheGame) {
    TextField(canvas, "name", "Your name");
    Tap("name");
    Type("Ana");
    ASSERT_TRUE(input.IsTyping());

    for (const bool reachesTheGame : {false, true}) {
        input.PressKey(Key::Escape);
        system.HandleInput();
        EXPECT_EQ(input.WasPressed(Key::Escape), reachesTheGame);
        EXPECT_FALSE(input.IsTyping());
        RunFrame();
        input.ReleaseKey(Key::Escape);
        input.BeginFrame();
    }
}

TEST_F(KitTest, ALongEntrySlidesToKeepItsEndInTheField) {
    const Widget field = TextField(canvas, "name", "").Width(400);
    Tap("name");
    Type("A good deal more than fits");
    const ui::Box box = field.GetRect().ScreenBounds();
    const float end = field.Object().GetAllInChildren<ui::Text>().back()->GetRect().ScreenBounds().max.x;
    // The end of the text must lie inside the field, yet right of its middle, so the text has not
    // slid further than needed.
    EXPECT_LT(end, box.max.x);
    EXPECT_GT(end, box.Center().x);
}

TEST_F(KitTest, ADropdownReportsOnlyThePlayersChoiceAndItsListGoesWithIt) {
    const Widget dropdown = Dropdown(canvas, "mode");
    std::vector<int> chosen;
    dropdown->onValueChanged.Subscribe(*dropdown, [&](int value) { chosen.push_back(value); });
    dropdown->SetOptions({"solo", "duo", "trio"});
    // There are three options, so 7 is out of range and leaves the value at -1. Nothing is
    // reported, as the choice came from code.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), -1);

    Tap("mode");
    TapText("trio");
    Tap("mode");
    // A tap outside closes the list without a choice, so 2 is reported just once.
    TapAt({5, 5});
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("trio"));

    Tap("mode");
    canvas.SetActive(false);
    EXPECT_THAT(inspector.VisibleTexts(), IsEmpty());
}

TEST_F(KitTest, AnEmptyListSaysSo) {
    SceneObject& list = ScrollArea(canvas, "rows")->Content().Object();
    EmptyNote(canvas, list, "friends", "No friends yet");
    RunFrame();
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("No friends yet"));
    // Any child in the list is enough to hide the note, even an empty group.
    Group(list);
    RunFrame();
    EXPECT_THAT(inspector.VisibleTexts(), IsEmpty());
}

TEST_F(KitTest, ALongListCostsOnlyItsVisibleRowsAndWorksInEveryShapeOfWindow) {
    ui::ScrollView& list = BuildKitGallery(canvas);
    // At a height of 720 these are 4:3, 16:9 and an extra wide window.
    for (const float width : {960.0F, 1280.0F, 1680.0F}) {
        system.SetScreenSize({width, 720});
        list.ScrollTo(list.MaxOffset());
        // The limit covers the whole page. With 200 rows of several widgets each, it holds only if
        // rows out of view add no items.
        EXPECT_LT(system.Survey().Items().size(), 250U);
        EXPECT_THAT(inspector.TappableWidgets(), testing::IsSupersetOf({"back", "play", "friends", "invite 200"}));
    }
}

}  // namespace
}  // namespace korvalen::kit

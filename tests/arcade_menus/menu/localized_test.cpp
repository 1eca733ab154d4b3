/*
 * Checks that the texts shown to a player come from the language table and that no key is missing
 * from it. One test compares the keys of the scene's fixed texts with the table, while others walk
 * through the menus and popups and search the visible texts for "N/A", the marker of a failed
 * lookup. Screens are opened by pressing buttons or by calling the menu, then get time to appear
 * before their texts are read. The remaining tests cover texts that are filled in at run time.
 */
#include "arcade_menus/menu/localized.h"

#include <algorithm>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "arcade/settings/localization_manager.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/tutorial/tutorial_manager.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

struct LocalizedTexts : MenusScene, testing::Test {
    // Runs once the scene of the base class is built. A rated profile keeps the rating prompt from
    // opening over the end board, where it would block the quit button.
    LocalizedTexts() { profile.SetIsRated(true); }

    // Returns a reference into the shared manager, so views of its strings stay valid while the
    // table is not reloaded.
    static const LanguageData& Table() { return LocalizationManager::Instance()->language; }

    // The nearest object with a name, to tell where a text is.
    static std::string PlaceOf(const SceneObject& object) {
        // Starts at the object itself and climbs until a name is found. It stops at the root, so
        // the result is empty if the root has no name either.
        const SceneObject* place = &object;
        while (place->Name().empty() && place->Parent()) place = place->Parent();
        return place->Name();
    }

    // What a player sees here, checked for a key that the table lacks.
    void ExpectEveryTextFound(std::string_view where) {
        const std::vector<std::string> texts = inspector.VisibleTexts();
        // Without this check a screen that shows nothing would pass, since the loop below would
        // have no text to look at.
        EXPECT_FALSE(texts.empty()) << where;
        for (const std::string& text : texts) EXPECT_EQ(text.find("N/A"), std::string::npos) << where << ": " << text;
    }

    // A menu button swells for a moment after a press, and takes none meanwhile.
    void Press(const std::string& name, float seconds = 0.3F) {
        Tap(name);
        RunFor(seconds);
    }
};

TEST_F(LocalizedTexts, EveryFixedTextOfTheSceneHasItsKeyInTheTableOnce) {
    std::set<std::string_view> keys;
    for (const LocalizedStrings& entry : Table().localizedStrings) {
        // insert reports false for a key that is already in the set, which finds doubles while the
        // set is filled for the check below.
        EXPECT_TRUE(keys.insert(entry.ID).second) << entry.ID << " is in the table twice";
    }

    const std::vector<StaticLocalizedText*> fixed = scene.Root().GetAllInChildren<StaticLocalizedText>();
    // Stops here if the search finds no fixed texts, as the loop would then prove nothing.
    ASSERT_FALSE(fixed.empty());
    for (const StaticLocalizedText* text : fixed) {
        EXPECT_TRUE(keys.contains(text->localized_id))
            << text->localized_id << " in " << PlaceOf(text->Object()) << " is not in the table";
    }
}

TEST_F(LocalizedTexts, AWidgetBuiltAfterTheTableIsLoadedIsFilledAtOnce) {
    SceneObject& label = scene.Root().AddChild("lateLabel");
    ui::Text& text = label.Add<ui::Text>();
    // The label joins the scene after the table is loaded, so it cannot rely on a pass over the
    // scene's texts. The call itself has to fill it in.
    LocalizeText(label, "ok_button");
    EXPECT_EQ(text.GetText(), "OK");
    EXPECT_EQ(LocalizedFormat("earned", 40), "Earned 40");
    EXPECT_EQ(Localized("no_such_key"), "N/A");
}

TEST_F(LocalizedTexts, TheDashCardTellsHowToDashInTheWayThatTheSettingsHaveAsItOpens) {
    // A reference to the manager's own handle, so both rounds read the same widget.
    const Handle<ui::Text>& how = TutorialManager::Instance()->dashHowText;
    for (const auto& [isHeld, told] : {std::pair{true, "Steer until the meter is full, then let go to dash!"},
                                       std::pair{false, "Steer until the meter is full, then double tap to dash!"}}) {
        // Set before the card opens, because the words are chosen at that moment. Closing the card
        // at the end of the round lets the next one choose again.
        Settings().dashUsage = isHeld;
        Menu().OpenTutorialPanel02();
        EXPECT_EQ(how->GetText(), told);
        Menu().CloseTutorialPanel02();
    }
}

TEST_F(LocalizedTexts, NoScreenOnThePlayersWayShowsAMissingText) {
    // The loading screen has to be gone before the main menu can be read or pressed.
    ASSERT_TRUE(RunUntil([] { return !Menu().loader->IsActiveInHierarchy(); }, 5));
    ExpectEveryTextFound("main menu");

    Press("settingsButton");
    ExpectEveryTextFound("settings");
    Press("closeSettingsButton");

    // The garage gets more time than other screens, both on opening and on closing.
    Press("garageButton", 0.6F);
    for (const char* tab : {"carsTab", "hatsTab", "stadiumsTab", "ballsTab"}) {
        Press(tab);
        ExpectEveryTextFound(tab);
    }
    Press("storeCloseButton", 0.6F);

    Menu().OpenPromoCanvas();
    RunFor(0.3F);
    ExpectEveryTextFound("premium offer");
    Press("promoCloseButton");

    Press("tournamentEnterButton");
    ExpectEveryTextFound("cup");
    Press("closeTournamentButton");

    // A short wait, so that the texts are read while the count down is still running.
    Press("playButton", 0.1F);
    ExpectEveryTextFound("count down");
    ASSERT_TRUE(Reaches(GameState::inGame, 10));
    ExpectEveryTextFound("match");
    Game().EndMatch();
    RunFor(0.5F);
    ExpectEveryTextFound("end of match");
    Press("quitButton");
    ExpectEveryTextFound("back on the main menu");
}

TEST_F(LocalizedTexts, EveryPopupShowsItsWordsFromTheTable) {
    Menu().listingPage = "https://korvalen.example/store";
    const struct {
        const char* title;
        std::function<void()> open, close;
        // Seconds to wait before the texts are read. The first season pass canvas needs 2.5, far
        // more than the others.
        float shownFor;
    } popups[] = {
        {"Level Up!", [] { Menu().OpenLevelUpPanel(2); }, [] { Menu().CloseLevelUpPanel(); }, 0.5F},
        {"Season Pass", [] { Menu().OpenSeasonPassCanvas(); }, [] { Menu().CloseSeasonPassCanvas(); }, 2.5F},
        {"Season Pass", [] { Menu().OpenSeasonPassNoCarCanvas(); }, [] { Menu().CloseSeasonPassNoCarCanvas(); }, 0.5F},
        {"Revive?", [] { Menu().OpenReviveCanvas("Rival", 2, false); }, [] { Menu().CloseReviveCanvas(); }, 0.5F},
        {"Knocked out", [] { Menu().OpenPlayerDiesInstantCanvas("Rival", "2"); },
         [] { Menu().ClosePlayerDiesInstantCanvas(); }, 0.5F},
        {"Enjoying Korvalen?", [] { Menu().OpenRateUsPanel(); }, [] { Menu().CloseRateUsPanel(); }, 0.5F},
        {"Disqualified", [] { Menu().OpenDisqualifyPanel(); }, [] { Menu().CloseDisqualifyPanel(); }, 0.5F},
        {"Champion!", [] { Menu().OpenTournamentRewardPopUp(1500); }, [] { Menu().CloseTournamentRewardPopUp(); },
         0.5F},
        {"Daily Bonus", [] { Menu().OpenDailyBonusPanel(); }, [] { Menu().CloseDailyBonusPanel(); }, 0.5F},
        {"New skin unlocked!", [] { Menu().OpenNotificationPanel(""); }, [] { Menu().CloseNotificationPanel(); }, 0.8F},
        {"Welcome!", [] { Menu().OpenTutorialPanel01(); }, [] { Menu().CloseTutorialPanel01(); }, 0.5F},
    };
    for (const auto& popup : popups) {
        popup.open();
        RunFor(popup.shownFor);
        ExpectEveryTextFound(popup.title);
        // The search for missing texts would also pass on the menu behind a popup that never
        // opened. Finding the title shows that the right one is there.
        EXPECT_THAT(inspector.VisibleTexts(), testing::Contains(std::string(popup.title)));
        popup.close();
        // Gives the popup time to close before the next one opens, so its texts are not counted
        // for that one.
        RunFor(0.1F);
    }
}

}  // namespace

}  // namespace korvalen::arcade

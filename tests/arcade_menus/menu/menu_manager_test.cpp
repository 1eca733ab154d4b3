/*
 * Drives the menus as a player would, by tapping named widgets, and checks the game state,
 * profile, texts and screen boxes that result. Each test builds its own scene through its fixture,
 * whose constructor has already started the mode before the test body runs. WithAdverts lays a
 * banner over that scene and measures whether it hides parts of the menus, while
 * LockedCarOnTheStand alters the profile before the start. Tap throws when its widget cannot be
 * tapped, so a blocked button fails a test without a check of its own. Some tests call the menu's
 * handlers directly, and those skip that check.
 */
#include <gmock/gmock.h>

#include "arcade/cameras/match_cameras.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "client/car/car_root.h"
#include "client/gui/adverts/advert_overlay.h"
#include "client/gui/kit/kit.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "platform/adverts/house_adverts.h"
#include "services/ads/ads_manager.h"

namespace korvalen::arcade {

namespace {

struct MainMenu : MenusScene, testing::Test {
    static std::string TextOf(const Handle<ui::Text>& text) { return text->GetText(); }
};

TEST_F(MainMenu, PlayStartsACountDownToAMatchWithATip) {
    Tap("playButton");
    EXPECT_EQ(Game().gameState, GameState::inPreGame);
    EXPECT_FALSE(Menu().menuCanvas->Object().IsActiveInHierarchy());
    EXPECT_TRUE(IsVisible("countDownText"));
    EXPECT_EQ(Menu().tipObject->Child(0).Get<ui::Text>()->GetText(),
              "Drag to steer.\nDash into the ball when the meter is full!");
    ASSERT_TRUE(Reaches(GameState::inGame, 5));
    EXPECT_FALSE(Menu().preGameCanvas->Object().IsActiveInHierarchy());
}

// The house adverts over the menus, as the game lays them.
struct WithAdverts : MainMenu {
    // Must stay above `house`, which takes a reference to it: members are initialised in the order
    // of their declaration.
    AdvertOverlay& overlay = scene.Root().AddChild("Adverts").Add<AdvertOverlay>(kit::kPortrait);
    HouseAdverts house{assets, overlay};

    // The base constructor has already built and started the menus without any advert service, so
    // Init is run here again once the service and its manager are in place.
    WithAdverts() {
        scene.Services().Provide<AdMediation>(house);
        scene.Root().AddChild("AdsManager").Add<AdsManager>().Init();
        Menu().Init();
        house.Poll();
    }
    // The manager is subscribed to the adverts, which go first.
    ~WithAdverts() override { scene.Clear(); }

    bool BannerIsUp() { return IsVisible("advertBanner"); }

    // Where an object shows, within the lists and windows that hold it.
    static ui::Box ShownBounds(SceneObject& object) {
        // Starts from the object's own box and cuts it by every mask or scroll view above it, up
        // to the root. A cell 200 high of which a list shows 150 comes out 150 high. One scrolled
        // wholly out of view comes out empty and so cannot overlap the banner.
        ui::Box shown = ui::RectOf(object).ScreenBounds();
        for (SceneObject* holder = object.Parent(); holder; holder = holder->Parent()) {
            if (holder->Get<ui::Mask>() || holder->Get<ui::ScrollView>()) {
                shown = shown.Overlap(ui::RectOf(*holder).ScreenBounds());
            }
        }
        return shown;
    }

    // No button and no text of the menus, as far as they show, reaches into the banner.
    void ExpectTheBannerToCoverNothing(const std::string& screen) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(BannerIsUp());
        // Measures the banner's first child rather than the banner object itself, so that child
        // has to stay first.
        const ui::Box banner = ui::RectOf(overlay.Object().Find("advertBanner")->Child(0)).ScreenBounds();
        // Parts of closed screens are passed over, so a test has to open a screen before it calls
        // this helper. The ASSERT above leaves only the helper; the test that called it goes on.
        const auto expectClear = [&](Component& part) {
            if (!part.Object().IsActiveInHierarchy()) return;
            EXPECT_TRUE(ShownBounds(part.Object()).Overlap(banner).IsEmpty()) << part.Object().Name();
        };
        for (ui::Button* button : Menu().Object().GetAllInChildren<ui::Button>()) expectClear(*button);
        for (ui::Text* text : Menu().Object().GetAllInChildren<ui::Text>()) {
            // An empty text draws nothing, so its box may lie under the banner.
            if (!text->GetText().empty()) expectClear(*text);
        }
    }
};

// The screens are visited in one go, each closed before the next is opened, because the buttons
// that lead on belong to the menu underneath. The pauses let a screen settle before its boxes are
// measured.
TEST_F(WithAdverts, TheBannerCoversNothingOnTheMenusTheStoreTheCupOrTheSettings) {
    ExpectTheBannerToCoverNothing("menu");
    Tap("garageButton");
    RunFor(0.6F);
    for (const char* tab : {"carsTab", "hatsTab", "stadiumsTab", "ballsTab"}) {
        Tap(tab);
        RunFor(0.3F);
        ExpectTheBannerToCoverNothing(tab);
    }
    Tap("storeCloseButton");
    RunFor(0.6F);
    Tap("tournamentEnterButton");
    RunFor(0.3F);
    ExpectTheBannerToCoverNothing("cup");
    Tap("closeTournamentButton");
    Tap("settingsButton");
    RunFor(0.3F);
    ExpectTheBannerToCoverNothing("settings");
}

// At rest the store shows its first two rows of cars whole above the banner, not cut off at the banner's edge, and the
// season panel, which makes way for the store, is not left cut by the screen's top edge.
TEST_F(WithAdverts, TheStoreShowsTwoWholeRowsAboveTheBannerAndNoSeasonPanelCutByTheScreenAtEverySize) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(1680, 720), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The fixture hands the screen's size to the UI system only once, in its constructor, so
        // both have to be changed together here.
        screen.pixels = size;
        system.SetScreenSize(size);
        Tap("garageButton");
        RunFor(0.6F);
        ASSERT_TRUE(BannerIsUp());
        const ui::Box banner = ui::RectOf(overlay.Object().Find("advertBanner")->Child(0)).ScreenBounds();
        SceneObject& cells = *Menu().storeCellHolder;
        // Two rows of three cells. Stops the test before Child(index) could reach past the end.
        ASSERT_GE(cells.Children().size(), 6U);
        for (size_t index = 0; index < 6; ++index) {
            SCOPED_TRACE(index);
            SceneObject& cell = cells.Child(index);
            // Equal boxes mean that no list or window cuts the cell; the next check adds that the
            // banner does not cover it either.
            EXPECT_EQ(ShownBounds(cell), ui::RectOf(cell).ScreenBounds());
            EXPECT_TRUE(ShownBounds(cell).Overlap(banner).IsEmpty());
        }
        const ui::Box shown = ui::RectOf(Menu().Object()).ScreenBounds();
        for (SceneObject* part : {&*Menu().seasonPanel, Menu().seasonPanel->Find("seasonHeader")}) {
            const ui::Box bounds = ui::RectOf(*part).ScreenBounds();
            const ui::Box onScreen = bounds.Overlap(shown);
            // A part may be wholly off the screen or wholly on it. A panel 100 high with 30 on the
            // screen gives an overlap that is neither empty nor equal to its bounds, and fails.
            EXPECT_TRUE(onScreen.IsEmpty() || onScreen == bounds) << part->Name();
        }
        // The store has to be closed again, or the garage button could not be tapped at the next
        // size.
        Tap("storeCloseButton");
        RunFor(0.6F);
    }
}

TEST_F(WithAdverts, TheBannerStandsInTheMenusAndAtTheEndButNeverOverThePitch) {
    EXPECT_TRUE(BannerIsUp());
    Tap("playButton");
    EXPECT_FALSE(BannerIsUp());
    ASSERT_TRUE(Reaches(GameState::inGame, 5));
    // Looks again a second into play, so that a banner arriving late is caught too.
    RunFor(1);
    EXPECT_FALSE(BannerIsUp());
    Game().EndMatch();
    ASSERT_TRUE(RunUntil([&] { return IsVisible("quitButton"); }, 5));
    EXPECT_TRUE(BannerIsUp());
    ExpectTheBannerToCoverNothing("end");
    Tap("quitButton");
    RunFor(0.5F);
    EXPECT_TRUE(BannerIsUp());
}

// The setting changes after the scene has started, so the tip has to follow its value at the time
// of play, not at the start.
TEST_F(MainMenu, WithoutTheDashTheTipSaysOnlyHowToSteer) {
    Settings().dashOn = false;
    Tap("playButton");
    EXPECT_EQ(Menu().tipObject->Child(0).Get<ui::Text>()->GetText(), "Drag to steer.");
}

// Calls the handlers directly, so it is they that must refuse, whatever state the buttons are in.
// Staying in the menu and leaving `participated` unset shows that no round was begun.
TEST_F(MainMenu, APremiumLockedCarLeadsPlayToTheOfferAndKeepsTheTournamentShut) {
    Menu().playButtonIsPremium = true;
    Menu().OnPlayButtonPressed();
    EXPECT_EQ(Game().gameState, GameState::inMenu);
    Menu().OnTournamentPlayButtonPressed();
    EXPECT_EQ(Game().gameState, GameState::inMenu);
    EXPECT_FALSE(profile.GetCurrentTournamentData().participated);
}

// `participated` is a flag in the current tournament's data but a running count in the overall
// data, hence the two different checks.
TEST_F(MainMenu, ATournamentRoundCountsTheFirstAttemptOfTheDayOnce) {
    const int before = profile.GetTournamentData().participated;
    Menu().OnTournamentPlayButtonPressed();
    EXPECT_EQ(Game().gameState, GameState::inPreGame);
    EXPECT_TRUE(TournamentManager::Instance()->isTournamentMatch);
    EXPECT_TRUE(profile.GetCurrentTournamentData().participated);
    EXPECT_EQ(profile.GetTournamentData().participated, before + 1);
}

TEST_F(MainMenu, TheTeamColourGoesRoundThePaletteAndTheRivalsNeverShareIt) {
    const int colours = static_cast<int>(Game().content.palet.size());
    // Goes round twice to cover the step from the last colour back to the first. With five colours
    // the expected indices are 1, 2, 3, 4, 0 and then the same again.
    for (int change = 0; change < 2 * colours; ++change) {
        Tap("colorPaletButton");
        RunFor(0.3F);
        EXPECT_EQ(profile.GetColorIndex(), (change + 1) % colours);
        EXPECT_EQ(Players().home.color, Game().content.palet[profile.GetColorIndex()].playerColor);
        EXPECT_NE(Players().away.color, Players().home.color);
    }
    EXPECT_EQ(Menu().displayField->Object().Parent()->Get<ui::Image>()->GetColor(), Players().home.color);
}

TEST_F(MainMenu, TheSettingsToggleTheVibrationTheDashAndTheCamera) {
    const bool vibrates = profile.GetVibrateOn();
    Tap("settingsButton");
    Tap("vibrateButton");
    EXPECT_EQ(profile.GetVibrateOn(), !vibrates);
    EXPECT_EQ(Game().vibrateOn, !vibrates);
    // The picture is looked up after both taps, so the images for on and off must both exist among
    // the assets.
    EXPECT_TRUE(assets.Has(Menu().vibrateButtonImage->Picture()));
    Tap("vibrateButton");
    EXPECT_TRUE(assets.Has(Menu().vibrateButtonImage->Picture()));
    EXPECT_EQ(profile.GetVibrateOn(), vibrates);

    // Reads the value first and expects its opposite, so the test does not depend on the default.
    // True stands for "Hold" and false for "Double Tap".
    const bool holds = Settings().dashUsage;
    Tap("dashSettingsButton");
    EXPECT_EQ(Settings().dashUsage, !holds);
    EXPECT_EQ(TextOf(Menu().dashSettingsText), holds ? "Double Tap" : "Hold");

    const bool isStatic = Settings().cameraUsage;
    Tap("cameraSettingsButton");
    EXPECT_EQ(TextOf(Menu().cameraSettingsText), isStatic ? "Ball Cam" : "Static Cam");
    // Index 0 is the static camera and 1 the ball camera; coming from static, the tap must select
    // 1.
    EXPECT_EQ(Game().cameras->vCam, Game().cameras->vCams[isStatic ? 1 : 0]);
}

TEST_F(MainMenu, TheOnlineButtonSaysThatItIsComingSoon) {
    Tap("multiplayerButton");
    EXPECT_TRUE(IsVisible("comingSoonPanel"));
    Tap("comingSoonOkButton");
    EXPECT_FALSE(IsVisible("comingSoonPanel"));
}

TEST_F(MainMenu, TheDebugPanelTakesNumbersAndNeverOpensFromItsButton) {
    Menu().OnQDVButtonPressed();
    EXPECT_FALSE(Menu().qdvSettingsPanel->IsActiveInHierarchy());
    // Input that is not a number, or is empty, counts as 0 instead of throwing.
    for (const auto& [typed, count] : {std::pair{"4", 4}, {"four", 0}, {"", 0}}) {
        Menu().ChangeOpponentsCount(typed);
        EXPECT_EQ(Settings().oponnentCount, count) << typed;
    }
}

TEST_F(MainMenu, InitShowsTheWinTotalShortenedFromAThousand) {
    // Below 1000 the number stays as it is. From there it is divided by 1000 and given two
    // decimals: 1234567 becomes 1,234.57K, with no larger unit after K.
    for (const auto& [points, shown] : {std::pair{999, "999"}, {1500, "1.50K"}, {1234567, "1,234.57K"}}) {
        profile.SetTotalPoint(points);
        Menu().Init();
        EXPECT_EQ(TextOf(Menu().totalWinCountText), shown);
    }
}

TEST_F(MainMenu, InitHidesTheSeasonPanelWhileSeasonsAreOffAndKeepsARunningTournamentOpen) {
    Settings().seasonOn = false;
    Menu().Init();
    EXPECT_FALSE(Menu().seasonPanel->IsActiveInHierarchy());

    TournamentManager::Instance()->isTournamentMatch = true;
    Menu().Init();
    EXPECT_TRUE(Menu().tournamentCanvas->Object().IsActiveInHierarchy());
}

TEST_F(MainMenu, TournamentRoundsArePlayedAsTheScenesOwnMatchWhateverTheSeasonsMode) {
    Tap("playButton");
    // Read before the season match is played. The later check that the time differs proves that
    // the 90 is the tournament's own and not left over from that match.
    const int seasonTime = Game().gameTime;
    ASSERT_TRUE(Reaches(GameState::inGame, 5));
    Game().EndMatch();
    Game().Continue();
    RunFor(1.5F);

    Menu().OnTournamentPlayButtonPressed();
    EXPECT_NE(Game().gameTime, seasonTime);
    EXPECT_EQ(Game().gameTime, 90);
    EXPECT_EQ(Game().homePlayersCount, 2);
    EXPECT_EQ(Game().awayPlayersCount, 2);
}

// A match begun while the season moves on would open under the season pass.
TEST_F(MainMenu, PlayWaitsWhileTheSeasonBarMovesOnAfterAWin) {
    SeasonsManager::Instance()->SetSeasonMatch();
    Menu().Init();
    // Checked straight after Init, before any frame runs, since the button comes back by itself
    // within three seconds.
    EXPECT_FALSE(Menu().playButton->IsInteractable());
    EXPECT_TRUE(RunUntil([] { return Menu().playButton->IsInteractable(); }, 3));
    EXPECT_EQ(profile.GetPlayerSeasonInfo().currentMatch, 1);
}

// Uses the constructor that does not start the scene, so that the locked skin is already in the
// profile when the mode first reads it.
struct LockedCarOnTheStand : MenusScene, testing::Test {
    LockedCarOnTheStand() : MenusScene(Unstarted{}) {
        profile.SetSkinID(1);
        Start();
    }
};

TEST_F(LockedCarOnTheStand, ShowsUnlitFromTheStartAndKeepsPlayAndTheCupShut) {
    EXPECT_FALSE(Players().currentPlayer->carRoot->colorChange);
    EXPECT_FALSE(Menu().playButton->IsInteractable());
    EXPECT_FALSE(TournamentManager::Instance()->tournamentPlayButton->IsInteractable());
}

}  // namespace

}  // namespace korvalen::arcade

#include "arcade/cameras/match_cameras.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "client/car/car_root.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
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

// The house adverts on a screen that remembers only whether a banner is up.
struct BannerScreen final : AdvertScreens {
    void ShowFullScreen(Showing) override {}
    void ShowBanner(const HouseAdvert&) override { isUp = true; }
    void HideBanner() override { isUp = false; }

    bool isUp = false;
};

struct WithAdverts : MainMenu {
    BannerScreen screen;
    HouseAdverts house{assets, screen};

    WithAdverts() {
        scene.Services().Provide<AdMediation>(house);
        scene.Root().AddChild("AdsManager").Add<AdsManager>().Init();
        Menu().Init();
    }
    // The manager is subscribed to the adverts, which go first.
    ~WithAdverts() override { scene.Clear(); }
};

TEST_F(WithAdverts, TheBannerStandsInTheMenusAndAtTheEndButNeverOverThePitch) {
    house.Poll();
    EXPECT_TRUE(screen.isUp);

    Tap("playButton");
    EXPECT_FALSE(screen.isUp);
    ASSERT_TRUE(Reaches(GameState::inGame, 5));
    RunFor(1);
    EXPECT_FALSE(screen.isUp);
    Game().EndMatch();
    ASSERT_TRUE(RunUntil([&] { return IsVisible("quitButton"); }, 5));
    EXPECT_TRUE(screen.isUp);
    Tap("quitButton");
    RunFor(0.5F);
    EXPECT_TRUE(screen.isUp);
}

TEST_F(MainMenu, WithoutTheDashTheTipSaysOnlyHowToSteer) {
    Settings().dashOn = false;
    Tap("playButton");
    EXPECT_EQ(Menu().tipObject->Child(0).Get<ui::Text>()->GetText(), "Drag to steer.");
}

TEST_F(MainMenu, APremiumLockedCarLeadsPlayToTheOfferAndKeepsTheTournamentShut) {
    Menu().playButtonIsPremium = true;
    Menu().OnPlayButtonPressed();
    EXPECT_EQ(Game().gameState, GameState::inMenu);
    Menu().OnTournamentPlayButtonPressed();
    EXPECT_EQ(Game().gameState, GameState::inMenu);
    EXPECT_FALSE(profile.GetCurrentTournamentData().participated);
}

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
    EXPECT_TRUE(assets.Has(Menu().vibrateButtonImage->Picture()));
    Tap("vibrateButton");
    EXPECT_TRUE(assets.Has(Menu().vibrateButtonImage->Picture()));
    EXPECT_EQ(profile.GetVibrateOn(), vibrates);

    const bool holds = Settings().dashUsage;
    Tap("dashSettingsButton");
    EXPECT_EQ(Settings().dashUsage, !holds);
    EXPECT_EQ(TextOf(Menu().dashSettingsText), holds ? "Double Tap" : "Hold");

    const bool isStatic = Settings().cameraUsage;
    Tap("cameraSettingsButton");
    EXPECT_EQ(TextOf(Menu().cameraSettingsText), isStatic ? "Ball Cam" : "Static Cam");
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
    for (const auto& [typed, count] : {std::pair{"4", 4}, {"four", 0}, {"", 0}}) {
        Menu().ChangeOpponentsCount(typed);
        EXPECT_EQ(Settings().oponnentCount, count) << typed;
    }
}

TEST_F(MainMenu, InitShowsTheWinTotalShortenedFromAThousand) {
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
    EXPECT_FALSE(Menu().playButton->IsInteractable());
    EXPECT_TRUE(RunUntil([] { return Menu().playButton->IsInteractable(); }, 3));
    EXPECT_EQ(profile.GetPlayerSeasonInfo().currentMatch, 1);
}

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

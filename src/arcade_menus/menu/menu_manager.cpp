/*
 * Runs the menus: fills them from the profile and settings, opens and closes their canvases, and
 * turns presses into setting changes and calls to the game. Awake builds the layout and offers the
 * object to the scene as MatchMenus; ShowMainMenu then runs Init, so the widgets exist before
 * values are put into them. OpenCanvas and CloseCanvas translate a Canvas value into the method
 * for that screen. State is spread over the settings, profile, game and player managers, and
 * several handlers here keep two or three of them in step.
 */
#include "arcade_menus/menu/menu_manager.h"

#include <cmath>
#include <numbers>

#include "arcade/cameras/match_cameras.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/settings/localization_manager.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "base/log.h"
#include "base/number_format.h"
#include "client/gui/kit/kit.h"
#include "engine/host/desktop.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_manager.h"

namespace korvalen::arcade {

namespace {

constexpr int kVibrateOffDarkening = 40;
constexpr float kBulbKick = 45;
constexpr float kBulbSeconds = 1;
constexpr int kBulbVibrato = 5;

// 1500 is "1.50K", 999 is "999".
std::string ShortTotal(int total) {
    constexpr int kThousand = 1000;
    // The divisor is made a double because an integer division would turn 1500 into 1 and lose the
    // ".50".
    return total >= kThousand ? FormatGrouped(total / static_cast<double>(kThousand), 2) + "K" : std::to_string(total);
}

// The colour of the image two levels up, which is what a switched-off toggle fades into.
Color BackgroundOf(const ui::Image& image) {
    // Either level may be missing, or the upper one may have no image; the panel colour then
    // stands in.
    SceneObject* parent = image.Object().Parent();
    SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    const ui::Image* background = grandparent ? grandparent->Get<ui::Image>() : nullptr;
    return background ? background->GetColor() : theme::kPanel;
}

// Text that is not a number, such as an emptied field, counts as 0.
int CountOrZero(const std::string& value) {
    return ParseNumber<int>(value).value_or(0);
}

}  // namespace

void MenuManager::Awake() {
    Singleton::Awake();
    // A second menu that did not become the instance stops here, so it neither replaces the
    // service nor builds another set of screens.
    if (!IsInstance()) return;
    GetScene().Services().Provide<MatchMenus>(*this);
    BuildLayout();
}

// Brings the menus back to their starting state from the profile and settings. It runs at every
// return to the main menu and not just the first, so whatever is added here has to bear being
// repeated; one-time work belongs in ShowMainMenu.
void MenuManager::Init() {
    const DataManager& profile = *DataManager::Instance();
    const SettingsManager& settings = *SettingsManager::Instance();
    TournamentManager& tournament = *TournamentManager::Instance();

    playButtonIsPremium = false;
    if (!settings.seasonOn) seasonPanel->SetActive(false);
    if (killCountText) killCountText->Object().Parent()->SetActive(false);
    Banner();
    if (tournament.isTournamentMatch) {
        OpenTournamentCanvas();
    } else {
        CloseTournamentCanvas();
    }
    // Owning either VIP or the removal of ads is enough to hide this button, while the VIP offer
    // below depends on VIP alone.
    noAdsButton->SetActive(!profile.GetIsVIP() && !profile.GetHasPurchasedRemoveAds());
    vipPromobutton->SetActive(!profile.GetIsVIP());
    ChangeKingName("N/A");
    killCount = 0;
    displayField->SetText(profile.GetDisplayName());
    storeCurrentIndex = profile.GetSkinID();
    SetCrownCount(profile.GetGold());
    SetGoalCount(profile.GetTotalGoalCount());
    OpenMainMenu();

    // The main menu is already up here; these calls clear away the screens and popups that a match
    // or an earlier visit may have left open.
    ClosePlayerDiesInstantCanvas();
    ClosePreGameCanvas();
    CloseEndGameCanvas();
    CloseInGameCanvas();
    CloseQDVSettings();
    CloseDailyBonusPanel();
    CloseLevelUpPanel();
    CloseReviveCanvas();
    CloseTournamentRewardPopUp();
    CloseRateUsPanel();
    CloseDisqualifyPanel();
    CloseSeasonPassCanvas();
    CloseSeasonPassNoCarCanvas();

    SetDashSettings();
    ShowStorePanel(profile.GetSkinID());
    ColorPaletteButonStateCheck(profile.GetSkinID());
    // Play is locked while the season display is moving. This block only locks, so the buttons
    // have to be released elsewhere. The tournament's button may be unset, hence the test.
    if (SeasonsManager::Instance()->IsMoving()) {
        playButton->SetInteractable(false);
        if (const Handle<ui::Button>& cup = TournamentManager::Instance()->tournamentPlayButton)
            cup->SetInteractable(false);
    }
    totalWinCountText->SetText(ShortTotal(profile.GetTotalPoint()));
    SetSkinsStore();
    RocketManager::Instance()->ResetScore();
}

// Each call adds another subscription, so a second call would animate a press twice; ShowMainMenu
// makes it on the first showing only. The scale is read at the press, when the button is at rest,
// because the animation keeps it from being pressed again midway.
void MenuManager::SetButtons() {
    for (const Handle<ui::Button>& button : buttons) {
        button->onClick.Subscribe(*this,
                                  [button] { OnClickButtonAnimation(*button, button->Object().LocalScale().x); });
    }
}

// Swells the button to 1.1 times its scale and back, 0.2 seconds in all, on unscaled time so that
// it also runs while game time is stopped. The button takes no presses until the sequence
// completes, so the sequence has to be left to finish.
void MenuManager::OnClickButtonAnimation(ui::Button& button, float defaultScale) {
    constexpr float kSwell = 1.1F;
    constexpr float kSeconds = 0.1F;
    button.SetInteractable(false);
    button.GetScene()
        .GetTweens()
        .NewSequence(button)
        .Append(tween::Scale(button.Object(), defaultScale * kSwell, kSeconds).SetEase(Ease::InSine))
        .Append(tween::Scale(button.Object(), defaultScale, kSeconds).SetEase(Ease::InSine))
        .SetUnscaled()
        .OnComplete([&button] { button.SetInteractable(true); });
}

void MenuManager::OpenLoader() {
    loader->SetActive(true);
    // The qualifier is needed: the class has its own OpenCanvas, which takes a Canvas value and
    // hides the free function for handles.
    arcade::OpenCanvas(loaderCanvas);
}

void MenuManager::CloseLoader() {
    arcade::CloseCanvas(loaderCanvas);
    loader->SetActive(false);
}

void MenuManager::OpenMainMenu() {
    menuCanvas->Object().SetActive(true);
    SetVibrateButtonImage(DataManager::Instance()->GetVibrateOn());
    menuCanvas->SetAlpha(1);
}

// The small panels are closed along with the canvas, so they are not found still open when the
// menu returns.
void MenuManager::CloseMainMenu() {
    menuCanvas->SetAlpha(0);
    CloseQDVSettings();
    CloseNotificationPanel();
    CloseDoubleCoinInfoPanel();
    settingsPanel->SetActive(false);
    menuCanvas->Object().SetActive(false);
}

void MenuManager::OnPlayButtonPressed() {
    // While the play button stands for a premium offer, a press leads to the promo and no match
    // begins.
    if (playButtonIsPremium) return OpenPromoCanvas();
    GameManager::Instance()->BeginPreGame(false);
}

void MenuManager::OnTournamentPlayButtonPressed() {
    if (playButtonIsPremium) return;
    DataManager& profile = *DataManager::Instance();
    TournamentManager& tournament = *TournamentManager::Instance();

    // The stored round counts down and the reported one counts up: a stored round equal to
    // kFirstRound is reported as 1, and one below it as 2.
    const int round = CurrentTournamentData::kFirstRound + 1 - profile.GetCurrentTournamentData().round;
    log::Debug("#### Round : {}", round);
    if (AnalyticManager::Instance()) AnalyticManager::Instance()->LogDTStart(round);
    // An attempt is counted at the first match of a tournament. The flag saved here keeps later
    // rounds of the same tournament from raising the count again.
    if (!profile.GetCurrentTournamentData().participated) {
        tournament.participatedCount += 1;
        if (AnalyticManager::Instance()) AnalyticManager::Instance()->LogDTAttemptCount(tournament.participatedCount);
        profile.SetTournamentData({.timesParticipated = tournament.participatedCount, .participated = true});
    }
    CloseTournamentCanvas();
    GameManager::Instance()->BeginPreGame(true);
}

void MenuManager::OpenPreGameCanvas() {
    HideBannerForPlay();
    preGameCanvas->Object().SetActive(true);
    const char* tip = SettingsManager::Instance()->dashOn ? "pre_game_tip" : "pre_game_tip_no_dash";
    // The text has to be the first child of the tip, so the order in which the tip is built
    // matters.
    tipObject->Child(0).Get<ui::Text>()->SetText(LocalizationManager::Instance()->GetLocalizedString(tip));
    tipObject->SetActive(true);

    // A kick of the bulb that springs back, swinging a few times.
    SceneObject& bulb = *lightBulp;
    GetScene()
        .GetTweens()
        .FromTo(bulb, 0, 1, kBulbSeconds,
                [&bulb](float time) {
                    // The sine makes five half swings while the second factor fades them to rest.
                    // At time 0.1 the bulb stands at 45 * 1 * 0.9 = 40.5, at 0.3 at 45 * -1 * 0.7
                    // = -31.5, and at 0 and 1 it is upright. The OutCirc easing runs time fast at
                    // first, so the early swings are the quickest.
                    const float swing = std::sin(time * kBulbVibrato * std::numbers::pi_v<float>) * (1 - time);
                    bulb.SetLocalRotation(Euler(0, 0, kBulbKick * swing));
                })
        .SetEase(Ease::OutCirc);

    preGameCanvas->SetAlpha(1);
    // The countdown begins last, when the canvas and its tip are already visible.
    GameManager::Instance()->CountDown();
}

void MenuManager::Banner() {
    const DataManager& profile = *DataManager::Instance();
    if (profile.GetIsVIP() && profile.GetHasPurchasedRemoveAds()) return;
    AdsManager* ads = AdsManager::Instance().Get();
    // A scene without an ads manager simply has no banner. With one, a banner that is already up
    // is not shown a second time.
    if (!ads) return;
    ads->RequestBanner();
    if (!ads->bannerShown) ads->ShowBanner();
}

void MenuManager::HideBannerForPlay() {
    if (AdsManager* ads = AdsManager::Instance().Get()) ads->HideBanner();
}

void MenuManager::SetVibrateButtonImage(bool on) {
    vibrateButtonImage->SetPicture(on ? kit::IconAsset("vibrate") : "arcade/icons/vibrate_off.svg");
    // The off icon takes a darkened shade of the background two levels up, so it recedes into its
    // button, while the on icon is plain white.
    vibrateButtonImage->SetColor(on ? kWhite
                                    : Tamsel::DarkColor(BackgroundOf(*vibrateButtonImage), kVibrateOffDarkening));
}

// The choice lives in three places, the button's picture, the running game and the profile, and
// all three are set here so they agree.
void MenuManager::OnVibratebuttonPressed() {
    const bool on = !DataManager::Instance()->GetVibrateOn();
    SetVibrateButtonImage(on);
    GameManager::Instance()->vibrateOn = on;
    DataManager::Instance()->SetVibrateOn(on);
}

void MenuManager::SetDashSettings() {
    dashSettingsText->SetText(SettingsManager::Instance()->dashUsage ? "Hold" : "Double Tap");
}

void MenuManager::OnDashButtonPressed() {
    SettingsManager::Instance()->dashUsage = !SettingsManager::Instance()->dashUsage;
    SetDashSettings();
}

// One flag picks both the label and the camera: true gives "Static Cam" and camera 0, false gives
// "Ball Cam" and camera 1. The order of the match cameras therefore matters.
void MenuManager::SetCameraSettings() {
    const bool isStatic = SettingsManager::Instance()->cameraUsage;
    cameraSettingsText->SetText(isStatic ? "Static Cam" : "Ball Cam");
    GameManager::Instance()->cameras->Select(isStatic ? 0 : 1);
}

void MenuManager::OnCameraSettingsButtonPressed() {
    SettingsManager::Instance()->cameraUsage = !SettingsManager::Instance()->cameraUsage;
    SetCameraSettings();
}

void MenuManager::OnMultiplayerButtonPressed() {
    comingSoonPanel->SetActive(true);
}

void MenuManager::CloseComingSoonPanel() {
    comingSoonPanel->SetActive(false);
}

void MenuManager::OnQDVButtonPressed() {
    if (isQDVSettingsOpen) CloseQDVSettings();
}

void MenuManager::ChangeOpponentsCount(const std::string& value) {
    SettingsManager::Instance()->oponnentCount = CountOrZero(value);
}

// This setter and the three after it write to one table under the ids 0 to 3. The ids have to stay
// distinct, or one field would overwrite another's count.
void MenuManager::ChangeDefaultAICount(const std::string& value) {
    SettingsManager::Instance()->SetDictionaryValueWithID(0, CountOrZero(value));
}

void MenuManager::ChangeAggressiveAICount(const std::string& value) {
    SettingsManager::Instance()->SetDictionaryValueWithID(1, CountOrZero(value));
}

void MenuManager::ChangeAggresive2Count(const std::string& value) {
    SettingsManager::Instance()->SetDictionaryValueWithID(2, CountOrZero(value));
}

void MenuManager::ChangeCenterCount(const std::string& value) {
    SettingsManager::Instance()->SetDictionaryValueWithID(3, CountOrZero(value));
}

// Moves the home side to the next colours and gives the away side random ones that differ. The
// index wraps at the end: with six entries, 5 is followed by 0.
void MenuManager::OnColorChange() {
    DataManager& profile = *DataManager::Instance();
    GameManager& game = *GameManager::Instance();
    PlayersManager& players = *PlayersManager::Instance();
    const std::vector<StageColors>& palette = game.content.palet;

    const int next = profile.GetColorIndex() + 1;
    const int index = next < std::ssize(palette) ? next : 0;
    profile.SetColorIndex(index);
    players.home.Wear(palette[index]);

    // Draws until the away colours differ from the home ones, which needs a palette of at least
    // two entries to come to an end.
    int away = index;
    while (away == index) away = GetScene().GetRandom().Range(0, static_cast<int>(palette.size()));
    players.away.Wear(palette[away]);

    game.ChangeGoalColors();
    // The board and the name field read the colours that the sides wear, so both sides have to be
    // dressed before this point.
    SetScoreBoardColors(players.home.color, players.away.color);
    game.ChangePlayerColor(index);
    ChangeInputFieldColor();
}

void MenuManager::ChangeInputFieldColor() {
    // The coloured frame is the image on the field's parent, so the field has to stay a direct
    // child of it.
    displayField->Object().Parent()->Get<ui::Image>()->SetColor(PlayersManager::Instance()->home.color);
}

void MenuManager::OpenURL(const std::string& url) {
    desktop::OpenLink(url);
}

void MenuManager::ClosePlayerDiesInstantCanvas() {
    arcade::CloseCanvas(playerDiesInstantCanvas);
}

void MenuManager::ClosePreGameCanvas() {
    arcade::CloseCanvas(preGameCanvas);
    // The tip is switched by itself and not through the canvas, so it is closed here as well.
    tipObject->SetActive(false);
}

void MenuManager::CloseEndGameCanvas() {
    arcade::CloseCanvas(endGameCanvas);
}

void MenuManager::CloseInGameCanvas() {
    arcade::CloseCanvas(inGameCanvas);
}

void MenuManager::CloseQDVSettings() {
    qdvSettingsPanel->SetActive(false);
    isQDVSettingsOpen = false;
}

void MenuManager::CloseDailyBonusPanel() {
    constexpr float kFadeSeconds = 0.1F;
    if (!dailyBonusBackground) return;
    tween::Fade(*dailyBonusBackground, 0, kFadeSeconds).SetEase(Ease::Linear);
    dailyBonusBackground->Object().SetActive(false);
}

void MenuManager::CloseLevelUpPanel() {
    arcade::CloseCanvas(levelUpHolder);
}

void MenuManager::CloseReviveCanvas() {
    // The beat is endless, so it would go on running behind the closed canvas if it were not
    // paused.
    GetScene().GetTweens().Pause("revive_heart");
    arcade::CloseCanvas(reviveCanvas);
}

void MenuManager::CloseTournamentRewardPopUp() {
    arcade::CloseCanvas(tournamentRewardPopUp);
}

void MenuManager::CloseRateUsPanel() {
    GetScene().GetTweens().Pause("rate_us_pop");
    arcade::CloseCanvas(rateUsCanvas);
}

void MenuManager::CloseDisqualifyPanel() {
    arcade::CloseCanvas(disqualifyCanvas);
}

void MenuManager::CloseSeasonPassCanvas() {
    // Both season pass popups use this id, so closing either one pauses the tweens of both.
    GetScene().GetTweens().Pause("season_pass");
    arcade::CloseCanvas(seasonPassPop);
}

void MenuManager::CloseSeasonPassNoCarCanvas() {
    GetScene().GetTweens().Pause("season_pass");
    arcade::CloseCanvas(seasonPassPopNoCar);
}

void MenuManager::CloseTournamentCanvas() {
    arcade::CloseCanvas(tournamentCanvas);
}

// On the first showing the loader is closed last, so the menu comes into view with its values
// filled in and its buttons subscribed.
void MenuManager::ShowMainMenu(bool isFirstTime) {
    Init();
    if (!isFirstTime) return;
    SetButtons();
    CloseLoader();
}

// There is no default case, so a new Canvas value does nothing until it gets a case here and in
// CloseCanvas.
void MenuManager::OpenCanvas(Canvas canvas) {
    switch (canvas) {
        case Canvas::MainMenu: return OpenMainMenu();
        case Canvas::AlternateStore: return OpenAlternateStorePanel();
        case Canvas::PreGame: return OpenPreGameCanvas();
        case Canvas::InGame: return OpenInGameCanvas();
        case Canvas::Respawn: return OpenReSpawnCanvas();
        case Canvas::EndGame: return OpenEndGameCanvas();
    }
}

void MenuManager::CloseCanvas(Canvas canvas) {
    switch (canvas) {
        case Canvas::MainMenu: return CloseMainMenu();
        case Canvas::AlternateStore: return CloseAlternateStorePanel();
        case Canvas::PreGame: return ClosePreGameCanvas();
        case Canvas::InGame: return CloseInGameCanvas();
        case Canvas::Respawn: return CloseReSpawnCanvas();
        case Canvas::EndGame: return CloseEndGameCanvas();
    }
}

void MenuManager::SetTeamColors(const Color& home, const Color& away) {
    SetScoreBoardColors(home, away);
    // The name field takes its colour from the home side in PlayersManager and not from the
    // argument, so the home side has to wear its colours before this call.
    ChangeInputFieldColor();
}

// The score keeper sends both numbers after every goal: only the side that scored pops.
void MenuManager::SetScoreBoard(int home, int away) {
    if (home == 0 && away == 0) {
        // The base method takes the away score first, hence the swapped order. The qualifier is
        // essential: without it the method would call itself without end.
        MatchScreens::SetScoreBoard(away, home);
    } else {
        // Going from 1:1 to 2:1 touches the home number alone, since the away score equals the one
        // last shown.
        if (home != _shownHome) SetHomeGoal(home);
        if (away != _shownAway) SetAwayGoal(away);
    }
    _shownHome = home;
    _shownAway = away;
}

void MenuManager::SetRageFill(float fraction) {
    // The ring is made by BuildInGameCanvas, so the layout has to be built before the first call.
    rageFiller->SetFillAmount(fraction);
}

}  // namespace korvalen::arcade

#include "arcade_menus/match/match_screens.h"

#include <fmt/format.h>

#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "arcade_menus/match/experience_popup.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "base/log.h"
#include "base/number_format.h"
#include "client/car/car_root.h"
#include "client/gui/kit/theme.h"
#include "engine/camera/camera.h"
#include "engine/host/desktop.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"

namespace korvalen::arcade {

namespace {

constexpr char kPlayerNameTween[] = "playername";
constexpr char kReviveTween[] = "revive";
constexpr char kDoubleCoinTween[] = "double_coin";
constexpr char kDoubleCoinOutTween[] = "double_coin_out";
constexpr float kDoubleCoinShift = 1000;

Tweens& SceneTweens() {
    return Menu().GetScene().GetTweens();
}

void SetShown(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// A quick nudge to one scale, then an ease out to another.
void Pop(ui::Text& text, float nudge, float settle) {
    constexpr float kNudgeSeconds = 0.05F;
    constexpr float kSettleSeconds = 0.5F;
    Tweens& tweens = text.GetScene().GetTweens();
    tweens.Kill(text.Object());
    tweens.NewSequence(text.Object())
        .Append(tween::Scale(text.Object(), nudge, kNudgeSeconds).SetEase(Ease::Linear))
        .Append(tween::Scale(text.Object(), settle, kSettleSeconds).SetEase(Ease::OutExpo));
}

bool HasNoAdverts(const DataManager& profile) {
    return profile.GetIsVIP() || profile.GetHasPurchasedRemoveAds();
}

bool IsRewardedReady() {
    const AdsManager* ads = AdsManager::Instance().Get();
    return ads && ads->IsRewardedReady();
}

// 999 is "999"; 1000 is "1.00K".
std::string ShortCrowns(int crowns) {
    constexpr int kThousand = 1000;
    return crowns >= kThousand ? FormatGrouped(crowns / static_cast<double>(kThousand), 2) + "K"
                               : std::to_string(crowns);
}

// 9999 is "9999"; 10000 is "10.0K".
std::string ShortGoals(int goals) {
    constexpr int kLongest = 9999;
    constexpr int kThousand = 1000;
    return goals > kLongest ? FormatGrouped(goals / static_cast<double>(kThousand), 1) + "K" : std::to_string(goals);
}

Routine HideGoalPanelLater(Handle<SceneObject> panel) {
    constexpr float kShownSeconds = 4;
    co_await Wait(kShownSeconds);
    if (panel) panel->SetActive(false);
}

Routine Revive(Handle<RocketCar> car) {
    constexpr float kSettleSeconds = 0.5F;
    const float ratio = car ? car->Object().LocalScale().x : 1;
    GameManager::Instance()->SpawnPlayer(false, ratio);
    log::Debug("$$$$$$ local scale : {}", ratio);
    co_await Wait(kSettleSeconds);
    if (Handle<RocketCar> revived = PlayersManager::Instance()->currentPlayer) revived->StartForce();
    PlayersManager::Instance()->PlayAllPlayers();
    PlayersManager::Instance()->PickATargetAll();
}

// The side's rows: the cars with a goal or an own goal, in the side's order.
void FillSide(const Team& team, std::vector<Handle<RocketCar>>& goalers, const std::vector<Handle<ui::Image>>& rows,
              const std::vector<Handle<ui::Text>>& names, const std::vector<Handle<ui::Text>>& counts,
              bool highlightsPlayer) {
    constexpr float kHighlightAlpha = 0.6F;
    constexpr float kHighlightSeconds = 0.5F;
    for (const Handle<RocketCar>& car : team.cars) {
        if (car && (car->goalsCount > 0 || car->ownGoalCount > 0)) goalers.push_back(car);
    }
    for (size_t row = 0; row < goalers.size() && row < rows.size(); ++row) {
        const RocketCar& car = *goalers[row];
        ui::Image& image = *rows[row];
        image.SetColor(team.color);
        image.Object().SetActive(true);
        names[row]->SetText(car.name);
        std::string goals = std::to_string(car.goalsCount);
        if (car.ownGoalCount > 0) goals += " (-" + std::to_string(car.ownGoalCount) + ")";
        counts[row]->SetText(goals);
        if (highlightsPlayer && car.IsPlayer()) {
            tween::Fade(image, kHighlightAlpha, kHighlightSeconds)
                .SetLoops(Tween::kEndless, Loop::Yoyo)
                .SetId(kPlayerNameTween);
        }
    }
}

}  // namespace

void MatchScreens::SetCountDown(int value) {
    constexpr float kNumberPop = 1.35F;
    constexpr float kGoPop = 1.05F;
    if (countDownText && value != countDown) Pop(*countDownText, 1, value != 0 ? kNumberPop : kGoPop);
    countDown = value;
    if (!countDownText) return;
    if (value > 0) {
        countDownText->SetText(std::to_string(value));
    } else {
        countDownText->Object().SetLocalScale(1);
        countDownText->SetText("Go!");
    }
}

void MatchScreens::SetGameTimer(int value) {
    constexpr int kLastSeconds = 9;
    constexpr int kMinute = 60;
    constexpr float kShrink = 0.7F;
    if (inGameTimerText && value <= kLastSeconds && value != gameTimer) Pop(*inGameTimerText, kShrink, 1);
    gameTimer = value;
    if (!inGameTimerText) return;
    if (value >= kMinute) {
        inGameTimerText->SetText(fmt::format("{:02}:{:02}", value / kMinute, value % kMinute));
        inGameTimerText->SetColor(kWhite);
    } else if (value > kLastSeconds) {
        inGameTimerText->Object().SetLocalScale(1);
        inGameTimerText->SetText("00:" + std::to_string(value));
        inGameTimerText->SetColor(kWhite);
    } else {
        inGameTimerText->SetColor(theme::kCancel);
        inGameTimerText->SetText("00:0" + std::to_string(value));
    }
}

void MatchScreens::SetCrownCount(int value) {
    crownCount = value;
    if (crownCountText) crownCountText->SetText(ShortCrowns(value));
}

void MatchScreens::SetJoinedDisplayCount(int value) {
    constexpr int kLastJoined = 9;
    constexpr int kFull = 10;
    joinedDisplayCount = value;
    if (!joinedText) return;
    if (value <= kLastJoined) {
        const std::vector<Handle<RocketCar>>& players = PlayersManager::Instance()->players;
        const bool isThere = value >= 0 && value < std::ssize(players) && players[value];
        joinedText->SetText(LocalizedFormat("joined", value + 1, isThere ? players[value]->name : "N/A"));
    } else {
        joinedText->SetText(value == kFull ? Localized("lobby_full") : "N/A");
    }
}

void MatchScreens::SetGoalCount(int value) {
    goalCount = value;
    if (coinCountText) coinCountText->SetText(ShortGoals(value));
}

void MatchScreens::ShowGoalPanel(const Color& color) {
    constexpr float kHoldSeconds = 1.5F;
    constexpr float kOutlineSeconds = 0.25F;
    constexpr float kLetterSeconds = 0.5F;
    if (!goalPanel) return;

    // The ball may go in untouched, straight from its kick-off: then the banner names no one.
    const Ball* ball = GameManager::Instance()->ball.Get();
    const Handle<RocketCar> scorer = ball ? ball->theLastCarThatTouchedMe : Handle<RocketCar>();
    goalerPanelImage->SetColor(color);
    goalerNameText->SetText(scorer ? scorer->name : "");
    goalerNameText->Object().Parent()->SetActive(scorer && !scorer->name.empty());
    goalPanel->SetActive(true);

    // A goal soon after another takes the letters over from it.
    SceneTweens().Kill(*goalLettersOutlineImage);
    goalLettersOutlineImage->SetColor(color);
    tween::Tint(*goalLettersOutlineImage, kWhite, kOutlineSeconds).SetDelay(kHoldSeconds).SetEase(Ease::OutQuad);
    for (const Handle<ui::Image>& letter : goalLetterImages) {
        SceneTweens().Kill(*letter);
        letter->SetColor(kWhite);
        tween::Tint(*letter, color, kLetterSeconds).SetDelay(kHoldSeconds).SetEase(Ease::OutExpo);
    }
    SceneTweens().Restart("goaltext");
    Menu().StartRoutine(HideGoalPanelLater(goalPanel));
}

void MatchScreens::SetScoreBoardColors(const Color& home, const Color& away) {
    if (homeScorePanel) homeScorePanel->SetColor(home);
    if (awayScorePanel) awayScorePanel->SetColor(away);
}

void MatchScreens::SetScoreBoard(int awayGoals, int homeGoals) {
    if (awayScoreText) awayScoreText->SetText(std::to_string(awayGoals));
    if (homeScoreText) homeScoreText->SetText(std::to_string(homeGoals));
}

void MatchScreens::SetHomeGoal(int homeGoal) {
    if (homeScorePanel) SceneTweens().Restart(homeScorePanel->Object());
    if (homeScoreText) homeScoreText->SetText(std::to_string(homeGoal));
}

void MatchScreens::SetAwayGoal(int awayGoal) {
    if (awayScorePanel) SceneTweens().Restart(awayScorePanel->Object());
    if (awayScoreText) awayScoreText->SetText(std::to_string(awayGoal));
}

void MatchScreens::OpenInGameCanvas() {
    if (!inGameCanvas) return;
    inGameCanvas->Object().SetActive(true);
    RageAnimationStop();
    if (GameManager::Instance()->gameMode == GameMode::BattleRoyale) {
        SetShown(timerObject, true);
        SetShown(kingDisplayerObject, false);
    }
    inGameCanvas->SetAlpha(1);
}

void MatchScreens::OpenInGameCanvasAfterRevive() {
    if (!inGameCanvas) return;
    inGameCanvas->Object().SetActive(true);
    RageAnimationStop();
    inGameCanvas->SetAlpha(1);
}

void MatchScreens::RageAnimationPlay() {
    if (rageDisplay) rageDisplay->SetLocalScale(1);
    if (rageInside) rageInside->SetColor(rageOnColor);
    SceneTweens().Play("rage_mode");
}

void MatchScreens::RageAnimationStop() {
    SceneTweens().Pause("rage_mode");
    if (rageInside) rageInside->SetColor(rageOffColor);
    if (rageDisplay) rageDisplay->SetLocalScale(1);
}

void MatchScreens::ShowExperience(int gained, const Vec3& carPosition) {
    if (!inGameCanvas) return;
    Scene& scene = inGameCanvas->GetScene();
    const Camera* camera = Camera::Current(scene);
    if (!camera) return;
    const Vec2 screen = scene.Services().Get<Screen>().pixels;
    const Vec3 seen = camera->GetView(screen.x / screen.y).WorldToPicture(carPosition);
    // Behind the camera, there is nothing to rise from.
    if (seen.z < 0) return;
    ShowExperiencePopup(inGameCanvas->Object(), gained, Vec2(seen) * screen);
}

void MatchScreens::OpenReSpawnCanvas() {
    MenuManager& menu = Menu();
    if (!menu.preGameCanvas) return;
    menu.preGameCanvas->Object().SetActive(true);
    SetShown(menu.tipObject, false);
    menu.preGameCanvas->SetAlpha(1);
}

void MatchScreens::CloseReSpawnCanvas() {
    MenuManager& menu = Menu();
    if (!menu.preGameCanvas) return;
    menu.preGameCanvas->SetAlpha(0);
    SetShown(menu.tipObject, false);
    menu.preGameCanvas->Object().SetActive(false);
}

void MatchScreens::SetEndGameHeader(const std::string& /*setName*/, RocketCar& /*winner*/) {
    const PlayersManager& players = *PlayersManager::Instance();
    const RocketManager& score = *RocketManager::Instance();

    SceneTweens().Kill(kPlayerNameTween);
    homeGoalersList.clear();
    awayGoalersList.clear();
    for (const auto* rows : {&homePlayersPanel_Images, &awayPlayersPanel_Images}) {
        for (const Handle<ui::Image>& row : *rows) {
            row->SetAlpha(1);
            row->Object().SetActive(false);
        }
    }

    homeNameText->SetText(players.home.name);
    homeScorePanelImage->SetColor(players.home.color);
    homeScoreBoardText->SetText(std::to_string(score.homeGoals));
    awayScoreBoardText->SetText(std::to_string(score.awayGoals));
    FillSide(players.home, homeGoalersList, homePlayersPanel_Images, homePlayerNames, homeGoalCounts, true);
    awayNameText->SetText(players.away.name);
    awayScorePanelImage->SetColor(players.away.color);
    FillSide(players.away, awayGoalersList, awayPlayersPanel_Images, awayPlayerNames, awayGoalCounts, false);

    const int goals = players.currentPlayer ? players.currentPlayer->goalsCount : 0;
    Progression* progression = Menu().GetScene().Services().Find<Progression>();
    const auto show = [&](const char* header, const Handle<SceneObject>& animation, const char* animationTween) {
        endGameHeaderText->SetText(header);
        for (const Handle<SceneObject>& each : {winAnimation, loseAnimation, tieAnimation})
            SetShown(each, each == animation);
        SceneTweens().Restart(animationTween);
    };
    if (score.homeGoals < score.awayGoals) {
        if (progression) progression->SetEndGameProgress(0, goals, 0);
        SetShown(endCupIcon, false);
        show("You lose!", loseAnimation, "end_lose_animation");
    } else if (score.homeGoals > score.awayGoals) {
        GameManager::Instance()->SpawnConfetiLoop();
        if (progression) progression->SetEndGameProgress(1, goals, 0);
        if (!players.players.empty() && players.players.front() && players.players.front()->carRoot)
            players.players.front()->carRoot->CarGestures(Gestures::winFlip);
        SetShown(endCupIcon, true);
        show("You win!", winAnimation, "end_win_animation");
    } else {
        const bool isTie = !SettingsManager::Instance()->loseProgressWhenTie;
        if (progression) progression->SetEndGameProgress(0, goals, isTie ? 1 : 0);
        SetShown(endCupIcon, false);
        show("Tie!", tieAnimation, "end_tie_animation");
    }
}

void MatchScreens::OpenEndGameCanvas() {
    const ProgressManager& progress = *ProgressManager::Instance();
    const DataManager& profile = *DataManager::Instance();
    const SettingsManager& settings = *SettingsManager::Instance();
    SeasonsManager& seasonsManager = *SeasonsManager::Instance();
    const Seasons& season =
        seasonsManager.seasons ? *seasonsManager.seasons : const_cast<DataManager&>(profile).GetPlayerSeasonInfo();
    const bool won = progress.win;
    const bool isLastOfSeason = season.maxMatches == season.currentMatch + 1;
    constexpr float kLossDimming = 0.5F;
    if (!endGameCanvas) return;

    endGameCanvas->Object().SetActive(true);
    log::Debug("Win : {}", won ? "True" : "False");
    if (won) {
        if (endGameBackground) endGameBackground->SetAlpha(0);
        quitText->SetText(Localized("home_button"));
        SetShown(quitButton, !isLastOfSeason);
        SetShown(homeButton, isLastOfSeason);
        SetShown(seasonsManager.endGameSlider, !isLastOfSeason);
        seasonsManager.SetEndGameTriangles(true);
        SetShown(nextMatchButton, !(settings.seasonOn && isLastOfSeason));
        SetShown(reMatchButton, false);
        SetShown(reMatchRewardedButton, false);
    } else {
        SetShown(seasonsManager.endGameSlider, true);
        SetShown(quitButton, true);
        SetShown(homeButton, false);
        if (endGameBackground) endGameBackground->SetAlpha(kLossDimming);
        quitText->SetText(Localized(settings.loseSeasonProgressOn ? "quit_button" : "home_button"));
        seasonsManager.SetEndGameTriangles(false);
        SetShown(nextMatchButton, false);
        SetShown(reMatchButton, season.currentMatch == 0);
        SetShown(reMatchRewardedButton, IsRewardedReady() && season.currentMatch != 0);
        if (!settings.loseSeasonProgressOn || progress.tie) {
            SetShown(reMatchRewardedButton, false);
            SetShown(reMatchButton, true);
        }
    }
    // The warning holds only where leaving would cost something: a tie, the first node or no seasons lose nothing.
    const bool losesProgress =
        !won && !progress.tie && settings.loseSeasonProgressOn && settings.seasonOn && season.currentMatch > 0;
    if (quitInfoText) quitInfoText->Object().SetActive(losesProgress);

    if (profile.GetIsVIP()) {
        SetShown(endGameNoads, false);
    } else {
        SetShown(endGameNoads, !profile.GetHasPurchasedRemoveAds());
    }
    if (HasNoAdverts(profile)) SetShown(reMatchButton, !won);
    endGameCanvas->SetAlpha(1);
}

void MatchScreens::OnNextMatchButtonPressed() {
    Menu().CloseEndGameCanvas();
    GameManager::Instance()->NextMatch();
    Menu().Banner();
}

void MatchScreens::OnReMatchButtonPressed() {
    Menu().CloseEndGameCanvas();
    GameManager::Instance()->ReMatch();
}

void MatchScreens::ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) {
    constexpr int kShadowDarkening = 20;
    for (const Handle<ui::Text>& text : endGameCoinEarnedTexts) text->SetText(LocalizedFormat("earned", coins));
    for (const Handle<ui::Text>& text : endGameRewardedMultiplierText)
        text->SetText("x" + std::to_string(rewardedMulti));
    if (rewardedButtonColors.size() < 3) return;
    const Color color = rewardedMulti == 3   ? rewardedButtonColors[2]
                        : rewardedMulti == 5 ? rewardedButtonColors[1]
                                             : rewardedButtonColors[0];
    for (const Handle<ui::Image>& image : rewardedButtonMainImages) image->SetColor(color);
    for (const Handle<ui::Image>& image : rewardedButtonShadowImages)
        image->SetColor(Tamsel::DarkColor(color, kShadowDarkening));
}

void MatchScreens::OpenDoubleCoinInfoPanel(int amount) {
    constexpr float kInDelay = 0.1F;
    constexpr float kInSeconds = 0.3F;
    constexpr float kOutDelay = 1.5F;
    constexpr float kOutSeconds = 0.2F;
    if (!doubleCoinPanel) return;
    CloseDoubleCoinInfoPanel();
    doubleCoinPanel->SetActive(true);
    doubleCoinPanelText->SetText(fmt::format("<color=yellow>+{}</color> coins!", amount));

    ui::Rect& rect = ui::RectOf(*doubleCoinPanel);
    tween::AnchoredX(rect, kDoubleCoinShift, kInSeconds)
        .SetRelative()
        .SetDelay(kInDelay)
        .SetEase(Ease::OutBack)
        .SetId(kDoubleCoinTween);
    tween::AnchoredX(rect, -kDoubleCoinShift, kOutSeconds)
        .SetRelative()
        .SetDelay(kOutDelay)
        .SetEase(Ease::Linear)
        .SetId(kDoubleCoinOutTween)
        .OnComplete([this] { CloseDoubleCoinInfoPanel(); });
}

// Also what leaves it halfway: it waits off screen for the next time.
void MatchScreens::CloseDoubleCoinInfoPanel() {
    if (!doubleCoinPanel) return;
    SceneTweens().Kill(kDoubleCoinTween);
    SceneTweens().Kill(kDoubleCoinOutTween);
    ui::Rect& rect = ui::RectOf(*doubleCoinPanel);
    rect.SetAnchoredPosition({_doubleCoinRestX, rect.AnchoredPosition().y});
    doubleCoinPanel->SetActive(false);
}

void MatchScreens::OpenReviveCanvas(const std::string& sentString, int rank, bool noads) {
    constexpr float kOfferSeconds = 3;
    if (!reviveCanvas) return;
    SetShown(reviveWatchLaterButton, !noads);
    SetShown(reviveNoadsButton, noads);
    arcade::OpenCanvas(reviveCanvas);
    SceneTweens().Restart("revive_heart");
    reviveFiller->SetFillAmount(1);
    tween::FillAmount(*reviveFiller, 0, kOfferSeconds)
        .SetEase(Ease::Linear)
        .SetId(kReviveTween)
        .OnComplete([this, sentString, rank] {
            Menu().CloseReviveCanvas();
            Menu().CloseInGameCanvas();
            OpenPlayerDiesInstantCanvas(sentString, std::to_string(rank));
        });
}

void MatchScreens::OnReviveButtonPressed() {
    ProgressManager::Instance()->canReviveInGame = false;
    Menu().CloseReviveCanvas();
    SceneTweens().Kill(kReviveTween);
    Menu().StartRoutine(Revive(PlayersManager::Instance()->currentPlayer));
}

void MatchScreens::OpenPlayerDiesInstantCanvas(const std::string& killer, const std::string& rank) {
    if (!playerDiesInstantCanvas) return;
    playerDiesInstantCanvas->Object().SetActive(true);
    SetShown(playerDiesRewarded, IsRewardedReady());
    SetShown(playerDiesNoads, !HasNoAdverts(*DataManager::Instance()));
    playerDiesInstantRankText->SetText(Localized("rank") + " : " + rank);
    playerDiesInstantHeader->SetText(LocalizedFormat("killed_by", killer));
    playerDiesInstantCanvas->SetAlpha(1);
}

// There is nothing to rate until the game is in a store, and then the player will be asked.
void MatchScreens::OpenRateUsPanel() {
    if (!rateUsCanvas || listingPage.empty()) return;
    rateUsCanvas->Object().SetActive(true);
    SceneTweens().Restart("rate_us_pop");
    rateUsCanvas->SetAlpha(1);
    DataManager::Instance()->SetIsRated(true);
}

void MatchScreens::OnRateUsButtonPressed() {
    if (!listingPage.empty()) desktop::OpenLink(listingPage);
    Menu().CloseRateUsPanel();
}

void MatchScreens::OpenDisqualifyPanel() {
    if (!disqualifyCanvas) return;
    arcade::OpenCanvas(disqualifyCanvas);
    SetShown(disqualifyNoads, !HasNoAdverts(*DataManager::Instance()));
}

}  // namespace korvalen::arcade

// The screens at and after a match's end: the end screen with its scores, ways on and doubled coins, and the popups of
// a car that is out: the revive offer, the rank, the rating and the disqualification.

#include <fmt/format.h>

#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "arcade_menus/match/match_screens.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "base/log.h"
#include "client/car/car_root.h"
#include "engine/host/desktop.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"

namespace korvalen::arcade {

namespace {

constexpr char kPlayerNameTween[] = "playername";
// Names the countdown of the revive offer, so that accepting the offer can stop it.
constexpr char kReviveTween[] = "revive";
constexpr char kDoubleCoinTween[] = "double_coin";
constexpr char kDoubleCoinOutTween[] = "double_coin_out";
// How far the panel slides in along x, and the same distance back out.
constexpr float kDoubleCoinShift = 1000;

Tweens& SceneTweens() {
    return Menu().GetScene().GetTweens();
}

// Either a VIP profile or the purchase that removes adverts is enough.
bool HasNoAdverts(const DataManager& profile) {
    return profile.GetIsVIP() || profile.GetHasPurchasedRemoveAds();
}

// Without an ads manager no advert counts as ready, so the buttons that depend on one stay hidden.
bool IsRewardedReady() {
    const AdsManager* ads = AdsManager::Instance().Get();
    return ads && ads->IsRewardedReady();
}

// Brings the player back at the size of the car that went out, then sets all cars going after a
// short wait. The handle is taken by value because the routine outlives the button press that
// starts it.
Routine Revive(Handle<RocketCar> car) {
    constexpr float kSettleSeconds = 0.5F;
    // Read before the spawn; a car that is already gone gives the plain scale of 1.
    const float ratio = car ? car->Object().LocalScale().x : 1;
    GameManager::Instance()->SpawnPlayer(false, ratio);
    log::Debug("$$$$$$ local scale : {}", ratio);
    co_await Wait(kSettleSeconds);
    // Looked up again after the wait: the parameter only supplied the scale, and the current
    // player's car may be missing by now.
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
    // Adds to the list without clearing it, so the caller must pass it empty.
    for (const Handle<RocketCar>& car : team.cars) {
        if (car && (car->goalsCount > 0 || car->ownGoalCount > 0)) goalers.push_back(car);
    }
    // Goalers beyond the last row stay in the list but are not shown. Names and counts are indexed
    // by the same row, so both must be at least as long as the rows.
    for (size_t row = 0; row < goalers.size() && row < rows.size(); ++row) {
        const RocketCar& car = *goalers[row];
        ui::Image& image = *rows[row];
        image.SetColor(team.color);
        image.Object().SetActive(true);
        names[row]->SetText(car.name);
        std::string goals = std::to_string(car.goalsCount);
        // Two goals and one own goal read "2 (-1)"; a car with just one own goal reads "0 (-1)".
        if (car.ownGoalCount > 0) goals += " (-" + std::to_string(car.ownGoalCount) + ")";
        counts[row]->SetText(goals);
        if (highlightsPlayer && car.IsPlayer()) {
            // Fades back and forth without end, so it needs an id by which the next header can
            // stop it.
            tween::Fade(image, kHighlightAlpha, kHighlightSeconds)
                .SetLoops(Tween::kEndless, Loop::Yoyo)
                .SetId(kPlayerNameTween);
        }
    }
}

}  // namespace

// Fills the score board for both sides and then announces the result, which follows from the two
// goal counts alone. Each outcome also reports to the progression, where there is one: a win flag,
// the player's own goals and a tie flag.
void MatchScreens::SetEndGameHeader(const std::string& /*setName*/, RocketCar& /*winner*/) {
    const PlayersManager& players = *PlayersManager::Instance();
    const RocketManager& score = *RocketManager::Instance();

    // Must come before the rows are reset: the endless highlight of the previous match would
    // otherwise go on changing the alpha that is set to 1 below.
    SceneTweens().Kill(kPlayerNameTween);
    homeGoalersList.clear();
    awayGoalersList.clear();
    for (const auto* rows : {&homePlayersPanel_Images, &awayPlayersPanel_Images}) {
        for (const Handle<ui::Image>& row : *rows) {
            row->SetAlpha(1);
            // All rows start hidden; FillSide turns on those it has a goaler for.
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

    // A player without a car at the end counts as having no goals.
    const int goals = players.currentPlayer ? players.currentPlayer->goalsCount : 0;
    Progression* progression = Menu().GetScene().Services().Find<Progression>();
    // Shows one of the three animations and hides the other two, then replays the tween that goes
    // with it from its start.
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
        // The list may be empty, and the car or its root may be gone, so each link is checked
        // before the victory flip.
        if (!players.players.empty() && players.players.front() && players.players.front()->carRoot)
            players.players.front()->carRoot->CarGestures(Gestures::winFlip);
        SetShown(endCupIcon, true);
        show("You win!", winAnimation, "end_win_animation");
    } else {
        // With loseProgressWhenTie on, a tie is reported with the same arguments as a loss (0,
        // goals, 0), while the screen still says "Tie!". With it off, the last argument is 1.
        const bool isTie = !SettingsManager::Instance()->loseProgressWhenTie;
        if (progression) progression->SetEndGameProgress(0, goals, isTie ? 1 : 0);
        SetShown(endCupIcon, false);
        show("Tie!", tieAnimation, "end_tie_animation");
    }
}

// Chooses the buttons and the dimming from the result, the settings, the place in the season and
// the adverts the player may see. The win or tie is read from the progress manager, so it must be
// up to date before this opens.
void MatchScreens::OpenEndGameCanvas() {
    const ProgressManager& progress = *ProgressManager::Instance();
    const DataManager& profile = *DataManager::Instance();
    const SettingsManager& settings = *SettingsManager::Instance();
    SeasonsManager& seasonsManager = *SeasonsManager::Instance();
    // Without seasons set in the manager, the profile's own season record gives the length.
    const Seasons& season =
        seasonsManager.seasons ? *seasonsManager.seasons : const_cast<DataManager&>(profile).GetPlayerSeasonInfo();
    const bool won = progress.win;
    // The node just played: a win is in the profile already, a node ahead of what the screen shows.
    const int node = seasonsManager.ShownMatch();
    // Nodes count from 0: in a season of 10 matches, the last one is node 9.
    const bool isLastOfSeason = season.maxMatches == node + 1;
    constexpr float kLossDimming = 0.5F;
    if (!endGameCanvas) return;

    endGameCanvas->Object().SetActive(true);
    log::Debug("Win : {}", won ? "True" : "False");
    if (won) {
        if (endGameBackground) endGameBackground->SetAlpha(0);
        quitText->SetText(Localized("home_button"));
        // After the last match of a season the home button takes the place of the quit button, and
        // the slider goes too.
        SetShown(quitButton, !isLastOfSeason);
        SetShown(homeButton, isLastOfSeason);
        SetShown(seasonsManager.endGameSlider, !isLastOfSeason);
        seasonsManager.SetEndGameTriangles(true);
        // With seasons off, the next match is offered even after the last node.
        SetShown(nextMatchButton, !(settings.seasonOn && isLastOfSeason));
        SetShown(reMatchButton, false);
        SetShown(reMatchRewardedButton, false);
    } else {
        // A tie lands here as well, since it is not a win.
        SetShown(seasonsManager.endGameSlider, true);
        SetShown(quitButton, true);
        SetShown(homeButton, false);
        if (endGameBackground) endGameBackground->SetAlpha(kLossDimming);
        quitText->SetText(Localized(settings.loseSeasonProgressOn ? "quit_button" : "home_button"));
        seasonsManager.SetEndGameTriangles(false);
        SetShown(nextMatchButton, false);
        // At node 0 the plain rematch is free. Further on, a rematch is offered for a rewarded
        // advert, provided one is ready.
        SetShown(reMatchButton, node == 0);
        SetShown(reMatchRewardedButton, IsRewardedReady() && node != 0);
        // Overrides the two lines above where a defeat costs no progress, or the match was tied:
        // the plain rematch then shows at any node, and no advert is asked for.
        if (!settings.loseSeasonProgressOn || progress.tie) {
            SetShown(reMatchRewardedButton, false);
            SetShown(reMatchButton, true);
        }
    }
    // The warning holds only where leaving would cost something: a tie, the first node or no seasons lose nothing.
    const bool losesProgress = !won && !progress.tie && settings.loseSeasonProgressOn && settings.seasonOn && node > 0;
    if (quitInfoText) quitInfoText->Object().SetActive(losesProgress);

    if (profile.GetIsVIP()) {
        SetShown(endGameNoads, false);
    } else {
        SetShown(endGameNoads, !profile.GetHasPurchasedRemoveAds());
    }
    // Comes after the branches above so as to overrule them: a player without adverts gets the
    // plain rematch after any match that was not won, whatever the node.
    if (HasNoAdverts(profile)) SetShown(reMatchButton, !won);
    endGameCanvas->SetAlpha(1);
    Menu().Banner();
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

// Writes the coins earned and the multiplier wherever they appear, then colours the rewarded
// button to match the multiplier.
void MatchScreens::ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) {
    constexpr int kShadowDarkening = 20;
    for (const Handle<ui::Text>& text : endGameCoinEarnedTexts) text->SetText(LocalizedFormat("earned", coins));
    for (const Handle<ui::Text>& text : endGameRewardedMultiplierText)
        text->SetText("x" + std::to_string(rewardedMulti));
    // The texts are already set here; with fewer than three colours the images just keep theirs.
    if (rewardedButtonColors.size() < 3) return;
    // A multiplier of 3 takes the third colour, 5 the second, and any other value the first.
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
    // Both slides are relative, so they must start from the resting place. A call while the panel
    // is still moving would otherwise shift it from wherever it was.
    CloseDoubleCoinInfoPanel();
    doubleCoinPanel->SetActive(true);
    doubleCoinPanelText->SetText(fmt::format("<color=yellow>+{}</color> coins!", amount));

    ui::Rect& rect = ui::RectOf(*doubleCoinPanel);
    tween::AnchoredX(rect, kDoubleCoinShift, kInSeconds)
        .SetRelative()
        .SetDelay(kInDelay)
        .SetEase(Ease::OutBack)
        .SetId(kDoubleCoinTween);
    // The same distance with the opposite sign, so the pair ends where it began.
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
    // Both tweens go before the position is set, or one still running would move the panel away
    // again.
    SceneTweens().Kill(kDoubleCoinTween);
    SceneTweens().Kill(kDoubleCoinOutTween);
    ui::Rect& rect = ui::RectOf(*doubleCoinPanel);
    // Just x is restored, as the slides leave y alone.
    rect.SetAnchoredPosition({_doubleCoinRestX, rect.AnchoredPosition().y});
    doubleCoinPanel->SetActive(false);
}

// Offers a revive for 3 seconds while the filler drains from full to empty. If the time runs out,
// the offer and the in-game canvas close and the popup with the rank opens; OnReviveButtonPressed
// stops the countdown before that.
void MatchScreens::OpenReviveCanvas(const std::string& sentString, int rank, bool noads) {
    constexpr float kOfferSeconds = 3;
    if (!reviveCanvas) return;
    // Exactly one of the two buttons shows, depending on whether the player is free of adverts.
    SetShown(reviveWatchLaterButton, !noads);
    SetShown(reviveNoadsButton, noads);
    arcade::OpenCanvas(reviveCanvas);
    SceneTweens().Restart("revive_heart");
    reviveFiller->SetFillAmount(1);
    // The killer's name and the rank are captured by value, because the callback runs seconds
    // after this call has returned.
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
    // Cleared as the offer is accepted, before the car is back.
    ProgressManager::Instance()->canReviveInGame = false;
    Menu().CloseReviveCanvas();
    // Without this the countdown would run on to its end and open the rank popup over a player who
    // is back in the match.
    SceneTweens().Kill(kReviveTween);
    Menu().StartRoutine(Revive(PlayersManager::Instance()->currentPlayer));
}

// The popup for a car that is out with no revive left to wait for. The rewarded button needs a
// ready advert, and the offer to remove adverts is for players who still see them.
void MatchScreens::OpenPlayerDiesInstantCanvas(const std::string& killer, const std::string& rank) {
    if (!playerDiesInstantCanvas) return;
    playerDiesInstantCanvas->Object().SetActive(true);
    SetShown(playerDiesRewarded, IsRewardedReady());
    SetShown(playerDiesNoads, !HasNoAdverts(*DataManager::Instance()));
    playerDiesInstantRankText->SetText(Localized("rank") + " : " + rank);
    playerDiesInstantHeader->SetText(LocalizedFormat("killed_by", killer));
    playerDiesInstantCanvas->SetAlpha(1);
}

// The prompt shows once, store page or not; without a page to open its rate button only closes it.
void MatchScreens::OpenRateUsPanel() {
    if (!rateUsCanvas) return;
    rateUsCanvas->Object().SetActive(true);
    SceneTweens().Restart("rate_us_pop");
    rateUsCanvas->SetAlpha(1);
    // Recorded on opening, so closing the prompt without rating counts too.
    DataManager::Instance()->SetIsRated(true);
}

void MatchScreens::OnRateUsButtonPressed() {
    if (!listingPage.empty()) desktop::OpenLink(listingPage);
    Menu().CloseRateUsPanel();
}

// The offer to remove adverts is left out for a player who has none.
void MatchScreens::OpenDisqualifyPanel() {
    if (!disqualifyCanvas) return;
    arcade::OpenCanvas(disqualifyCanvas);
    SetShown(disqualifyNoads, !HasNoAdverts(*DataManager::Instance()));
}

}  // namespace korvalen::arcade

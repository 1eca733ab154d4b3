// The screens of a running match: the countdown, the timer, the score, the goal banner, the rage meter and the way
// back in after a respawn.

#include "arcade_menus/match/match_screens.h"

#include <fmt/format.h>

#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade_menus/match/experience_popup.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "base/number_format.h"
#include "client/gui/kit/theme.h"
#include "engine/camera/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

Tweens& SceneTweens() {
    return Menu().GetScene().GetTweens();
}

// A quick nudge to one scale, then an ease out to another.
void Pop(ui::Text& text, float nudge, float settle) {
    constexpr float kNudgeSeconds = 0.05F;
    constexpr float kSettleSeconds = 0.5F;
    Tweens& tweens = text.GetScene().GetTweens();
    // Ends a pop that is still running, so that two sequences never pull the same scale in
    // different directions.
    tweens.Kill(text.Object());
    tweens.NewSequence(text.Object())
        .Append(tween::Scale(text.Object(), nudge, kNudgeSeconds).SetEase(Ease::Linear))
        .Append(tween::Scale(text.Object(), settle, kSettleSeconds).SetEase(Ease::OutExpo));
}

// 999 is "999"; 1000 is "1.00K".
std::string ShortCrowns(int crowns) {
    constexpr int kThousand = 1000;
    // The division is done in double to keep the fraction: 1500 becomes "1.50K".
    return crowns >= kThousand ? FormatGrouped(crowns / static_cast<double>(kThousand), 2) + "K"
                               : std::to_string(crowns);
}

// 9999 is "9999"; 10000 is "10.0K".
std::string ShortGoals(int goals) {
    constexpr int kLongest = 9999;
    constexpr int kThousand = 1000;
    // One decimal is enough here: 12500 becomes "12.5K".
    return goals > kLongest ? FormatGrouped(goals / static_cast<double>(kThousand), 1) + "K" : std::to_string(goals);
}

// Holds a handle rather than a reference, since the panel may be destroyed during the wait; it is
// checked again afterwards.
Routine HideGoalPanelLater(Handle<SceneObject> panel) {
    constexpr float kShownSeconds = 4;
    co_await Wait(kShownSeconds);
    if (panel) panel->SetActive(false);
}

}  // namespace

// Shows the number, or "Go!" from zero down. The value is stored even when there is no text to
// show it.
void MatchScreens::SetCountDown(int value) {
    constexpr float kNumberPop = 1.35F;
    constexpr float kGoPop = 1.05F;
    // Compared with the stored value before that is overwritten, so setting the same number twice
    // pops once.
    if (countDownText && value != countDown) Pop(*countDownText, 1, value != 0 ? kNumberPop : kGoPop);
    countDown = value;
    if (!countDownText) return;
    if (value > 0) {
        countDownText->SetText(std::to_string(value));
    } else {
        // The pops of the numbers settle at 1.35, so the scale is put back to 1 for the word.
        countDownText->Object().SetLocalScale(1);
        countDownText->SetText("Go!");
    }
}

// Has three ranges: 75 shows as "01:15" and 42 as "00:42", both in white, while 7 shows as "00:07"
// in the cancel colour and pops at each change.
void MatchScreens::SetGameTimer(int value) {
    constexpr int kLastSeconds = 9;
    constexpr int kMinute = 60;
    constexpr float kShrink = 0.7F;
    // Shrinks to 0.7 and grows back to 1, so the text ends at its normal size. The test must
    // precede the assignment below, which would make the values equal.
    if (inGameTimerText && value <= kLastSeconds && value != gameTimer) Pop(*inGameTimerText, kShrink, 1);
    gameTimer = value;
    if (!inGameTimerText) return;
    if (value >= kMinute) {
        inGameTimerText->SetText(fmt::format("{:02}:{:02}", value / kMinute, value % kMinute));
        inGameTimerText->SetColor(kWhite);
    } else if (value > kLastSeconds) {
        // Undoes the scale that a pop may have left, for a timer that goes back up from its last
        // seconds.
        inGameTimerText->Object().SetLocalScale(1);
        inGameTimerText->SetText("00:" + std::to_string(value));
        inGameTimerText->SetColor(kWhite);
    } else {
        inGameTimerText->SetColor(theme::kCancel);
        // Nine or less is a single digit, so the zero in the literal pads it.
        inGameTimerText->SetText("00:0" + std::to_string(value));
    }
}

void MatchScreens::SetCrownCount(int value) {
    crownCount = value;
    if (crownCountText) crownCountText->SetText(ShortCrowns(value));
}

// The value is an index into the players, from 0: a value of 3 announces the fourth player by name
// and shows the number 4. At 10 the lobby is full, and anything above gives "N/A".
void MatchScreens::SetJoinedDisplayCount(int value) {
    constexpr int kLastJoined = 9;
    constexpr int kFull = 10;
    joinedDisplayCount = value;
    if (!joinedText) return;
    if (value <= kLastJoined) {
        const std::vector<Handle<RocketCar>>& players = PlayersManager::Instance()->players;
        // The range is checked before the element is read, and the handle too, as a listed car may
        // be gone; the name is then "N/A".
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

// Shows the banner in the side's colour with the name of the car that last touched the ball. After
// a hold of 1.5 seconds the colours trade places: the outline turns white and the letters take the
// side's colour.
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
    // Hides the whole name plate, not just its text, when there is no one to name.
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
    // The panel is hidden by a routine on the menu, which goes on after this call returns.
    Menu().StartRoutine(HideGoalPanelLater(goalPanel));
}

void MatchScreens::SetScoreBoardColors(const Color& home, const Color& away) {
    if (homeScorePanel) homeScorePanel->SetColor(home);
    if (awayScorePanel) awayScorePanel->SetColor(away);
}

// Sets both scores without replaying the panels, unlike SetHomeGoal and SetAwayGoal. The away side
// comes first in the parameters.
void MatchScreens::SetScoreBoard(int awayGoals, int homeGoals) {
    if (awayScoreText) awayScoreText->SetText(std::to_string(awayGoals));
    if (homeScoreText) homeScoreText->SetText(std::to_string(homeGoals));
}

// Replays the panel's own tween along with the new score.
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
    // A rage left over from earlier play must not show as the canvas opens.
    RageAnimationStop();
    // Battle royale runs on the clock, so the timer shows and the king display does not; other
    // modes leave both as they are.
    if (GameManager::Instance()->gameMode == GameMode::BattleRoyale) {
        SetShown(timerObject, true);
        SetShown(kingDisplayerObject, false);
    }
    inGameCanvas->SetAlpha(1);
}

// As OpenInGameCanvas, but without the choice by game mode, so the timer and the king display stay
// as the match had them.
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
    // A pause leaves the tween where it stood, so the colour and the scale are then put back by
    // hand.
    SceneTweens().Pause("rage_mode");
    if (rageInside) rageInside->SetColor(rageOffColor);
    if (rageDisplay) rageDisplay->SetLocalScale(1);
}

// Turns the car's place in the world into screen pixels and starts the popup there. Without an
// in-game canvas or a current camera nothing shows.
void MatchScreens::ShowExperience(int gained, const Vec3& carPosition) {
    if (!inGameCanvas) return;
    Scene& scene = inGameCanvas->GetScene();
    const Camera* camera = Camera::Current(scene);
    if (!camera) return;
    const Vec2 screen = scene.Services().Get<Screen>().pixels;
    const Vec3 seen = camera->GetView(screen.x / screen.y).WorldToPicture(carPosition);
    // Behind the camera, there is nothing to rise from.
    if (seen.z < 0) return;
    // The picture's coordinates are fractions of the screen: 0.5 and 0.25 on 1080 x 1920 pixels
    // give 540 and 480.
    ShowExperiencePopup(inGameCanvas->Object(), gained, Vec2(seen) * screen);
}

// Borrows the canvas shown before a match, which the menu manager holds, with its tip hidden.
void MatchScreens::OpenReSpawnCanvas() {
    MenuManager& menu = Menu();
    if (!menu.preGameCanvas) return;
    menu.preGameCanvas->Object().SetActive(true);
    SetShown(menu.tipObject, false);
    menu.preGameCanvas->SetAlpha(1);
}

// Deactivates the borrowed canvas and leaves its alpha at 0, so whoever opens it next must set the
// alpha again, as OpenReSpawnCanvas does.
void MatchScreens::CloseReSpawnCanvas() {
    MenuManager& menu = Menu();
    if (!menu.preGameCanvas) return;
    menu.preGameCanvas->SetAlpha(0);
    SetShown(menu.tipObject, false);
    menu.preGameCanvas->Object().SetActive(false);
}

}  // namespace korvalen::arcade

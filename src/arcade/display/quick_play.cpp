/*
 * Builds three canvases in code and drives a match without a main menu, in answer to calls from
 * GameManager and the player's car. ShowMainMenu waits briefly and presses play itself;
 * GameManager then opens the pre-game canvas, and that call starts its countdown. During play the
 * setters just write into the widgets that Awake made, so Awake must run before any of them. At
 * the end, the two buttons send GameManager back round to another pre-game.
 */
#include "arcade/display/quick_play.h"

#include <fmt/core.h>

#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/settings/localization_manager.h"
#include "client/car/car_root.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

constexpr float kMenuSeconds = 0.5F;
constexpr float kGoalSeconds = 2.5F;

std::string Localized(std::string_view key) {
    return LocalizationManager::Instance()->GetLocalizedString(key);
}

void Localize(SceneObject& text, std::string key) {
    text.Add<StaticLocalizedText>(std::move(key));
}

}  // namespace

// Once provided, this is what Tell reaches as MatchMenus. The canvases start hidden and wait for
// OpenCanvas.
void QuickPlay::Awake() {
    GetScene().Services().Provide<MatchMenus>(*this);
    AsWidget(Object()).With<ui::Canvas>(kPortrait, 0);
    BuildPreGame();
    BuildInGame();
    BuildEndGame();
}

void QuickPlay::BuildPreGame() {
    _preGame = Group(Object(), "preGameCanvas").Hidden();
    _countDown = Heading(*_preGame, "countDownText", "", {320}).At(kTop, {0, -120}).Size(600, 400);
    const Widget tip = Panel(*_preGame).At(kBottom, {0, 90}).Size(940, 190);
    Localize(Paragraph(tip, "tip", "", {50}).Inset(24), "pre_game_tip");
}

void QuickPlay::BuildInGame() {
    _inGame = Group(Object(), "inGameCanvas").Hidden();
    const Widget board = Panel(*_inGame).At(kTop, {0, -theme::kMargin}).Size(640, 150);
    _timer = Heading(board, "timerText", "").At(kCenter).Size(260, 120);
    _homePlate = RaisedPanel(board).At(kLeft, {16, 0}).Size(170, 118);
    _awayPlate = RaisedPanel(board).At(kRightSide, {-16, 0}).Size(170, 118);
    _homeGoals = Heading(_homePlate->Object(), "homeGoalText", "0", {92});
    _awayGoals = Heading(_awayPlate->Object(), "awayGoalText", "0", {92});

    _rageFiller = ProgressBar(*_inGame, "rageFiller", theme::kNeutral).At(kBottom, {50, 90}).Size(520, 56);
    Icon(*_inGame, "dash").At(kBottom, {-280, 62}).Size(112);

    // Hidden on its own inside the in-game canvas, so opening that canvas does not show it;
    // ShowGoalPanel does.
    _goalText = Heading(*_inGame, "goalPanel", "", {240}).At(kCenter, {0, 480}).Size(1000, 320).Hidden();
    _goalText->Object().Add<PopIn>();
    Localize(_goalText->Object(), "goal");
}

void QuickPlay::BuildEndGame() {
    _endGame = Group(Object(), "endGameCanvas").Hidden();
    _result = Heading(*_endGame, "resultText", "", {150}).At(kTop, {0, -220}).Size(1000, 200);
    _finalScore = Heading(*_endGame, "finalScoreText", "", {190}).At(kTop, {0, -410}).Size(1000, 240);
    _crowns = Counter(*_endGame, "crownCountText", "crown").At(kTopRight, Vec2(-theme::kMargin));

    const auto addButton = [&](std::string name, const ButtonLook& look, float height, void (GameManager::*action)()) {
        // The click handler outlives this method, so it copies the action instead of referring to
        // it, and looks up the GameManager when pressed. It hides the end canvas itself, because
        // NextMatch and ReMatch open the pre-game canvas without closing this one.
        const Widget button = Button(*_endGame, std::move(name), look, [this, action] {
            CloseCanvas(Canvas::EndGame);
            (*GameManager::Instance().*action)();
        });
        button.At(kBottom, {0, height}).Size(680, 170);
        Localize(button.Object().GetInChildren<ui::Text>()->Object(), look.caption);
    };
    addButton("nextMatchButton", {"next_match", "next", theme::kMain}, 320, &GameManager::NextMatch);
    addButton("rematchButton", {"rematch", "rematch"}, 120, &GameManager::ReMatch);
}

// The first start and a return to the menu are treated alike, so the flag is ignored.
void QuickPlay::ShowMainMenu(bool) {
    Invoke("PressPlay", kMenuSeconds, [this] { PressPlay(); });
}

// The state can change during the delay: GameManager::Init calls ShowMainMenu and may then start
// the tutorial, which is already in play. Without this check a pre-game would begin on top of it.
void QuickPlay::PressPlay() {
    if (GameManager::Instance()->gameState == GameState::inMenu) GameManager::Instance()->BeginPreGame(false);
}

// The canvas is shown first, since CountDown writes its first number at once.
void QuickPlay::OpenCanvas(Canvas canvas) {
    SetShown(canvas, true);
    if (canvas == Canvas::PreGame) GameManager::Instance()->CountDown();
}

// Canvases that this mode lacks, such as MainMenu and Respawn, match no line, so opening or
// closing them does nothing.
void QuickPlay::SetShown(Canvas canvas, bool isShown) {
    if (canvas == Canvas::PreGame) _preGame->SetActive(isShown);
    if (canvas == Canvas::InGame) _inGame->SetActive(isShown);
    if (canvas == Canvas::EndGame) _endGame->SetActive(isShown);
}

void QuickPlay::SetTeamColors(const Color& home, const Color& away) {
    _homePlate->SetColor(home);
    _awayPlate->SetColor(away);
}

void QuickPlay::SetCountDown(int seconds) {
    _countDown->SetText(std::to_string(seconds));
}

// Minutes stand without padding and seconds with it: 125 gives 2:05, and 60 gives 1:00.
void QuickPlay::SetGameTimer(int seconds) {
    _timer->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

// The final score is kept up to date with the board, although its canvas stays hidden until the
// end.
void QuickPlay::SetScoreBoard(int home, int away) {
    _homeGoals->SetText(std::to_string(home));
    _awayGoals->SetText(std::to_string(away));
    _finalScore->SetText(fmt::format("{} - {}", home, away));
}

void QuickPlay::ShowGoalPanel(const Color& color) {
    _goalText->SetColor(color);
    _goalText->Object().SetActive(true);
    Invoke("HideGoalPanel", kGoalSeconds, [this] { _goalText->Object().SetActive(false); });
}

void QuickPlay::SetRageFill(float fraction) {
    _rageFiller->SetFillAmount(fraction);
}

// ChargeRage calls this again on each step that a charged player steers, so it must stand being
// repeated; setting the same colour does.
void QuickPlay::RageAnimationPlay() {
    _rageFiller->SetColor(theme::kMain);
}

void QuickPlay::RageAnimationStop() {
    _rageFiller->SetColor(theme::kNeutral);
}

// Reads the score from RocketManager, so it has to run before GameManager::LeaveMatch resets it.
// The result is seen from the home side: 3 to 1 is a lead of 2 and a win, 1 to 3 a loss, and a
// lead of 0 a tie.
void QuickPlay::SetEndGameHeader(const std::string&, RocketCar& car) {
    const RocketManager& score = *RocketManager::Instance();
    const int lead = score.homeGoals - score.awayGoals;
    SetScoreBoard(score.homeGoals, score.awayGoals);
    _result->SetText(Localized(lead > 0 ? "win" : lead < 0 ? "lose" : "tie"));

    car.carRoot->ResetPropertiesBackup();
    car.carRoot->CarGestures(lead > 0 ? Gestures::winFlip : lead < 0 ? Gestures::sadFace : Gestures::lowRider);
    // SpawnConfetiLoop also adds a crown, so a win earns one more than a loss or a tie.
    if (lead > 0) GameManager::Instance()->SpawnConfetiLoop();
}

void QuickPlay::SetCrownCount(int crowns) {
    _crowns->SetText(std::to_string(crowns));
}

}  // namespace korvalen::arcade

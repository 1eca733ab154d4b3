/*
 * Leads the player through the first drive with tutorialStep as its state. TutorialStep01 shows
 * the opening panel and arms a trigger box; a car that enters it moves on to step 2, where a
 * release should make the car dash. Each release is judged: with enough dashes counted, step 4
 * opens the away goal, otherwise step 3 waits for a full gauge and returns to step 2.
 * TutorialComplete and SkipTutorial both mark the tutorial as done in the profile, restore the
 * goals and finish in EndTutorial. Build has to run before the first step, as it creates the
 * trigger.
 */
#include "arcade_menus/tutorial/tutorial_manager.h"

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/tags.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/menu_manager.h"
#include "base/data_node.h"
#include "base/log.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

namespace {

constexpr float kEndPanelSeconds = 3;
constexpr float kSkipButtonDelay = 7;
constexpr int kDashesToOpenTheGoal = 2;

// A car answers a release with a dash within a few physics steps, or not at all.
constexpr float kReleaseAnswerSeconds = 0.25F;

}  // namespace

void TutorialManager::Awake() {
    Singleton::Awake();
    // Just the singleton's real instance registers as the tutorial service, so a duplicate does
    // not take its place.
    if (IsInstance()) GetScene().Services().Provide<Tutorial>(*this);
}

// Moves this object to the box's centre and gives it a trigger of the box's size. The trigger
// stays disabled until TutorialStep01, so a car that passes earlier has no effect.
void TutorialManager::Build(const DataNode& node) {
    const DataNode& box = node["trigger"];
    Object().SetLocalPosition(box["center"].As<Vec3>());
    _trigger =
        Object().Add<RigidBody>(BodySettings{.collider = Collider::Box(box["size"].As<Vec3>()), .isTrigger = true});
    _trigger->onTriggerEnter.Subscribe(*this, [this](RigidBody& other) { OnTriggerEnter(other); });
    _trigger->SetEnabled(false);
}

void TutorialManager::Update() {
    // CompleteAndLeave sets this flag before its wait, so no step can advance while the end panel
    // is up.
    if (DataManager::Instance()->GetTutorialComplete()) return;
    const InputState& input = GetScene().Services().Get<InputState>();
    // One frame may bring several pointer events, so the flags gather them all; a quick tap can
    // set both.
    bool isPressed = false, isReleased = false;
    for (const PointerEvent& event : input.PointerEvents()) {
        isPressed |= event.phase == PointerEvent::Phase::Down;
        isReleased |= event.phase == PointerEvent::Phase::Up;
    }

    // The step stays at 1 here and changes when a car reaches the trigger.
    if (isPressed && tutorialStep == 1) {
        TutorialStep01A();
        for (const Handle<RocketCar>& car : PlayersManager::Instance()->players) car->TutorialStart();
    }

    const Handle<ui::Image>& rage = Menu().rageFiller;
    // Without a filler the gauges read as empty, and step 3 does not move on.
    const float fill = rage ? rage->FillAmount() : 0;
    for (const Handle<ui::Image>& gauge : rageGauges) {
        if (gauge) gauge->SetFillAmount(fill);
    }
    // This stands before the release check, so a release in the very frame that fills the gauge
    // already counts for step 2.
    if (tutorialStep == 3 && fill >= 1) TutorialStep02();

    // The dash comes some physics steps after the release, so the release is just noted here.
    // CountDash judges it as soon as a dash arrives; if none does, the time limit below does so.
    if (isReleased && tutorialStep == 2) {
        _isReleasePending = true;
        _releaseTime = Time().time;
    }
    if (_isReleasePending && Time().time - _releaseTime > kReleaseAnswerSeconds) JudgeRelease();
}

// Whether the release made the car dash: the dash counter shows from the first release on.
void TutorialManager::JudgeRelease() {
    // Cleared first, so that each release is judged once, whether the dash or the time limit gets
    // here first. A release whose step has passed in the meantime is dropped.
    _isReleasePending = false;
    if (tutorialStep != 2) return;
    SetShown(Menu().dashCountPanel, true);
    if (Menu().dashCountText) Menu().dashCountText->Object().SetActive(true);
    // The count runs over the whole tutorial. The first dash gives 1 and leads to step 3; after
    // the gauge has refilled, the second gives 2 and opens the goal. A release without a dash also
    // leads to step 3.
    if (tutorialDashCount >= kDashesToOpenTheGoal) {
        TutorialStep04();
    } else {
        TutorialStep03();
    }
}

void TutorialManager::OnTriggerEnter(RigidBody& other) {
    if (other.HasTag(tag::kCar)) TutorialStep02();
}

void TutorialManager::TutorialStep01() {
    Menu().HideBannerForPlay();
    _trigger->SetEnabled(true);
    SetShown(Menu().skipTutorialButton, true);
    tutorialStep += 1;
    Menu().OpenTutorialPanel01();
    Arena& arena = GameManager::Instance()->CurrentArena();
    // Closes both goals for the lesson. TutorialStep04 opens the away one again, and ShowGoals
    // restores both at the end.
    SetShown(arena.homeTutorialKaleGO, false);
    SetShown(arena.awayTutorialKaleGO, false);
    SetShown(arena.homeTutorialCollider, true);
    SetShown(arena.awayTutorialCollider, true);
}

void TutorialManager::TutorialStep01A() {
    Menu().CloseTutorialPanel01();
    SetShown(Menu().tutorialPanel01A, true);
}

// Reached from the trigger in step 1 and from a full gauge in step 3, so it closes the panels of
// both. Disabling the trigger keeps a later pass through the box from setting the step back to 2.
void TutorialManager::TutorialStep02() {
    tutorialStep = 2;
    isTutorialDashOn = true;
    SetShown(Menu().tutorialPanel01A, false);
    Menu().CloseTutorialPanel01();
    Menu().CloseTutorialPanel03();
    Menu().OpenTutorialPanel02();
    _trigger->SetEnabled(false);
}

void TutorialManager::TutorialStep03() {
    tutorialStep = 3;
    Menu().CloseTutorialPanel02();
    Menu().OpenTutorialPanel03();
    GetScene().SetTimeScale(1);
}

void TutorialManager::TutorialStep04() {
    tutorialStep = 4;
    SetShown(Menu().dashCountPanel, false);
    Menu().CloseTutorialPanel02();
    Menu().CloseTutorialPanel03();
    SetShown(Menu().tutorialPanel04, true);
    Arena& arena = GameManager::Instance()->CurrentArena();
    SetShown(arena.awayTutorialKaleGO, true);
    SetShown(arena.awayTutorialCollider, false);
    GetScene().SetTimeScale(1);
}

void TutorialManager::IncreaseDashCountText() {
    if (Menu().dashCountText) Menu().dashCountText->SetText(std::to_string(tutorialDashCount) + "/3");
}

void TutorialManager::CountDash() {
    // The count has to rise before the release is judged, since JudgeRelease compares it. A dash
    // with no release pending is counted and changes no step.
    tutorialDashCount += 1;
    IncreaseDashCountText();
    if (_isReleasePending) JudgeRelease();
}

void TutorialManager::TutorialComplete() {
    StartRoutine(CompleteAndLeave());
}

// The skip button is hidden before the wait, so that a press does not end the tutorial a second
// time under the end panel.
Routine TutorialManager::CompleteAndLeave() {
    DataManager::Instance()->SetTutorialComplete(true);
    SetShown(Menu().skipTutorialButton, false);
    Menu().CloseTutorialPanel01();
    Menu().CloseTutorialPanel02();
    Menu().CloseTutorialPanel03();
    SetShown(Menu().tutorialPanel04, false);
    SetShown(Menu().dashCountPanel, false);
    SetShown(Menu().tutorialPanel05, true);
    co_await Wait(kEndPanelSeconds);

    GameManager::Instance()->ball->ResetBallForMenu();
    ShowGoals(true);
    SetShown(Menu().tutorialPanel05, false);
    // Hidden once more, because the delayed routine of ShowSkipButtonWithDelay may have shown it
    // during the wait.
    SetShown(Menu().skipTutorialButton, false);
    EndTutorial();
}

// Can come at any step, so it closes every step's panel without asking which is open, and ends at
// once without the end panel's wait.
void TutorialManager::SkipTutorial() {
    GameManager::Instance()->ball->ResetBallForMenu();
    DataManager::Instance()->SetTutorialComplete(true);
    Menu().CloseTutorialPanel01();
    Menu().CloseTutorialPanel02();
    Menu().CloseTutorialPanel03();
    for (const Handle<SceneObject>* panel :
         {&Menu().tutorialPanel01A, &Menu().tutorialPanel04, &Menu().tutorialPanel05})
        SetShown(*panel, false);
    ShowGoals(true);
    SetShown(Menu().skipTutorialButton, false);
    SetShown(Menu().dashCountPanel, false);
    EndTutorial();
}

// Back to how every match has them.
void TutorialManager::ShowGoals(bool isTutorialOver) {
    Arena& arena = GameManager::Instance()->CurrentArena();
    SetShown(arena.homeTutorialKaleGO, isTutorialOver);
    SetShown(arena.awayTutorialKaleGO, isTutorialOver);
    SetShown(arena.homeTutorialCollider, !isTutorialOver);
    SetShown(arena.awayTutorialCollider, !isTutorialOver);
}

void TutorialManager::EndTutorial() {
    GameManager& game = *GameManager::Instance();
    game.isTutorial = false;
    game.Continue();
    Menu().Banner();
    // Stays last: CompleteAndLeave runs as a routine of this object and has nothing left to do
    // once the object is inactive.
    Object().SetActive(false);
}

void TutorialManager::ShowSkipButtonWithDelay() {
    StartRoutine(ShowSkipButtonLater());
}

Routine TutorialManager::ShowSkipButtonLater() {
    log::Info("======== SHOW =======");
    co_await Wait(kSkipButtonDelay);
    SetShown(Menu().skipTutorialButton, true);
}

// Puts the tutorial away without touching the profile. The dash flag is set as in step 2, so that
// dashing is not held back when the lesson is not played.
void TutorialManager::Dismiss() {
    isTutorialDashOn = true;
    Object().SetActive(false);
}

}  // namespace korvalen::arcade

#pragma once

#include <vector>

#include "arcade/hooks.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"

namespace korvalen {

class RigidBody;
}  // namespace korvalen

namespace korvalen::arcade {

// The first match teaches steering, the dash and the rage meter, one panel at a time, and ends at the first goal. It
// can be skipped at any step, and once done it never comes back. It provides the Tutorial.
class TutorialManager final : public Singleton<TutorialManager>, public IManager, public Tutorial {
public:
    void Init() override {}

    void TutorialStep01() override;
    void TutorialStep01A();
    void TutorialStep02();
    void TutorialStep03();
    void TutorialStep04();
    void IncreaseDashCountText();
    void TutorialComplete() override;
    void SkipTutorial();
    void ShowSkipButtonWithDelay();

    void Dismiss() override;
    bool IsTutorialDashOn() const override { return isTutorialDashOn; }
    void CountDash() override;

    // Puts the trigger that the player drives into on the field.
    void Build(const DataNode& node);

    int tutorialStep = 0;
    bool isTutorialDashOn = false;
    int tutorialDashCount = 0;

    // The rage meter of the in-match screen is not shown during the tutorial: the dash and rage panels have their
    // own, which follow it.
    std::vector<Handle<ui::Image>> rageGauges;
    Handle<ui::Text> dashHowText;  // on the dash's panel: a release or a double tap, by the dash setting

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(RigidBody& other);
    void JudgeRelease();
    void ShowGoals(bool isTutorialOver);
    void EndTutorial();
    Routine CompleteAndLeave();
    Routine ShowSkipButtonLater();

    Handle<RigidBody> _trigger;

    // A release asks the car for a dash, which it makes a few physics steps later: the release is judged by the dash,
    // or by its absence.
    bool _isReleasePending = false;
    float _releaseTime = 0;
};

}  // namespace korvalen::arcade

/*
 * Creates the touch controls of a match, passes their presses to GameInput and shows the fill of
 * the dash and nitro gauges. Build wires everything once and offers the result to the scene as its
 * CarGauges service. Prepare then resets the controls for each match, while ShowButtons and
 * HideButtons switch them during play.
 */
#include "client/gui/match/match_controls.h"

#include "client/gui/kit/theme.h"
#include "client/gui/kit/widget.h"
#include "client/input/game_input.h"
#include "client/input/joystick.h"
#include "client/input/joystick_button.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "profile/setup/run_switches.h"

namespace korvalen {
namespace {

constexpr float kDashButtonLockSeconds = 0.6F;

}  // namespace

MatchControls& MatchControls::Build(SceneObject& parent, GameInput& input) {
    MatchControls& controls = *kit::Group(parent, "controls").With<MatchControls>();
    // Must come before BuildLayout, which dereferences _input to create the joystick.
    controls._input = input;
    controls.BuildLayout();

    input.joystick = controls._joystick;
    controls._dashButton->onClick.Subscribe(controls, [&controls] { controls.OnDashButtonPressed(); });
    controls._nitroButton->onPress.Subscribe(input, [&input] { input.OnNitroButtonPressedDown(); });
    controls._nitroButton->onRelease.Subscribe(input, [&input] { input.OnNitroButtonPressedUp(); });
    // The endless pulse is created paused and carries an id by which it can be addressed later.
    tween::Scale(controls._dashHolder->Object(), 1.08F, 0.3F)
        .SetLoops(Tween::kEndless, Loop::Yoyo)
        .SetId(kDashReadyTween)
        .Pause();
    parent.GetScene().Services().Provide<CarGauges>(controls);
    return controls;
}

void MatchControls::Prepare(bool hasNitro) {
    _nitroHolder->Object().SetActive(hasNitro);
    SetDashFill(0);
    SetNitroFill(0);
    ShowButtons();

    // The exchange marks the first call, so the swap is decided once; a second swap would put the
    // buttons back.
    if (std::exchange(_buttonPlaced, true) || !GetScene().Services().Get<RunSwitches>().revertButtons) return;
    // A copy, because the next line overwrites the dash holder's place with nitro's.
    const JoystickButtonVariables dashPlace = _dashHolder->Variables();
    _dashHolder->ReSizeAndRePlace(_nitroHolder->Variables());
    _nitroHolder->ReSizeAndRePlace(dashPlace);
}

void MatchControls::ShowButtons() {
    _gameplayButtons_Panel->SetActive(true);
    _joystick->ResetJoystick();
}

void MatchControls::HideButtons() {
    // Releases nitro before the button disappears, so that a hold does not outlast the panel.
    _input->OnNitroButtonPressedUp();
    _gameplayButtons_Panel->SetActive(false);
}

void MatchControls::OnDashButtonPressed() {
    _input->OnDashButtonPressed();
    _dashButton->SetInteractable(false);
    // The press has already gone to the input; the lock merely keeps the button from taking
    // another for 0.6 seconds.
    Invoke("UnlockDash", kDashButtonLockSeconds, [this] { _dashButton->SetInteractable(true); });
}

void MatchControls::SetDashFill(float fill) {
    _dashFiller->SetFillAmount(fill);
    // A fill of 0.99 is still white; from 1 on the ring takes the main colour.
    _dashFiller->SetColor(fill < 1 ? kWhite : theme::kMain);
}

void MatchControls::SetNitroFill(float fill) {
    _nitroFiller->SetFillAmount(fill);
}

}  // namespace korvalen

/*
 * Animates widgets by tweens or straight from the clock, in unscaled time, so slowing or pausing
 * the game does not hold them up.
 */
#include "client/gui/kit/motion.h"

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/button.h"

namespace korvalen::kit {

void PopIn::OnEnable() {
    // A tween left from an earlier showing would compete with the new one for the scale.
    GetScene().GetTweens().Kill(Object());
    Object().SetLocalScale(_delay > 0 ? 0 : 0.7F);
    tween::Scale(Object(), 1, 0.28F).SetEase(Ease::OutBack).SetDelay(_delay).SetUnscaled();
}

void Pulse::Update() {
    Object().SetLocalScale(static_cast<float>(1 + 0.05 * std::sin(5 * Time().unscaledTime)));
}

void Spin::Update() {
    // The angle comes from the clock, not from a running sum, so spinners of equal speed stay in
    // step.
    Object().SetLocalRotation(
        AngleAxis(static_cast<float>(std::fmod(_degreesPerSecond * Time().unscaledTime, 360)), kForward));
}

void PlayClickAnimation(ui::Button& button, float peakScale) {
    // Clicks are refused until the sequence completes, 0.22 seconds later.
    button.SetInteractable(false);
    button.GetScene()
        .GetTweens()
        .NewSequence(button)
        .Append(tween::Scale(button.Object(), peakScale, 0.1F).SetEase(Ease::Linear))
        .Append(tween::Scale(button.Object(), 1, 0.12F).SetEase(Ease::Linear))
        .SetUnscaled()
        .OnComplete([&button] { button.SetInteractable(true); });
}

}  // namespace korvalen::kit

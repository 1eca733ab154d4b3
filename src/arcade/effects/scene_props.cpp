/*
 * Small components that rewind, pause or replay an arena animation, or that destroy or switch off
 * their own object at once or after a delay.
 */
#include "arcade/effects/scene_props.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace korvalen::arcade {

// The tween is kept after it completes so that it can still be rewound and played again.
ArenaPart::ArenaPart(Tween& animation) : _animation(animation.KeepWhenComplete()) {}

void ArenaPart::ResetArenaPartTransform() {
    if (_animation) _animation->Rewind();
}

void ArenaPart::PauseArenaPartTween() {
    if (_animation) _animation->Pause();
}

void ArenaPart::PlayArenaPartTween() {
    if (_animation) _animation->Restart();
}

void DestroyOnComplete::OnComplete() {
    Object().Destroy();
}

void Parts::DestroyParts() {
    constexpr float kLingerSeconds = 8;
    // The pieces lie for 8 seconds from this call, not from when they were spawned.
    Invoke("Destroy", kLingerSeconds, [this] { Object().Destroy(); });
}

void deactivate::Start() {
    Object().SetActive(false);
}

}  // namespace korvalen::arcade

#pragma once

// Small behaviours for the pieces and effects of an arena.

#include "engine/scene/component.h"

namespace korvalen {

class Tween;
}  // namespace korvalen

namespace korvalen::arcade {

// An animated piece of the arena, which stands at the start of its animation until that is played.
class ArenaPart final : public Component {
public:
    explicit ArenaPart(Tween& animation);

    void ResetArenaPartTransform();
    void PauseArenaPartTween();
    void PlayArenaPartTween();

private:
    void OnEnable() override { ResetArenaPartTransform(); }
    void OnDisable() override { PauseArenaPartTween(); }

    Handle<Tween> _animation;
};

// For an animation to call when it ends.
class DestroyOnComplete final : public Component {
public:
    void OnComplete();
};

// Debris, which lies about for a while.
class Parts final : public Component {
public:
    void DestroyParts();
};

// Lets its object wake with the scene, and then puts it away.
class deactivate final : public Component {
    void Start() override;
};

}  // namespace korvalen::arcade

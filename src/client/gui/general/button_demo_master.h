#pragma once

#include "engine/scene/component.h"

namespace korvalen {

class Animator;

// The little demonstration of the dash or the nitro button that passes the time on a loading screen.
class ButtonDemoMaster final : public Component {
public:
    // It is 900 by 400 canvas units.
    static ButtonDemoMaster& Build(SceneObject& parent);

    // One of the two, by chance.
    void PlayAnimation();

private:
    Handle<Animator> _animator;
};

}  // namespace korvalen

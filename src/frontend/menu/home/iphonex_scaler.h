#pragma once

#include "engine/scene/component.h"

namespace korvalen {

// Widens the menu camera's view on a narrow screen just as the canvas widens, so that the stands stay with their
// widgets, also while the window is being resized.
class IPhoneXScaler final : public Component {
    void Update() override;

    float _authoredFieldOfView = 0;
};

}  // namespace korvalen

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace korvalen {

// A toast. It rises into view near the top of its parent, and removes itself.
class MenuNotificationMessage final : public Component {
public:
    // In place of the parent's last toast, if that is still there.
    static void ShowMessage(SceneObject& parent, std::string message);

    void DestroySelf();
};

}  // namespace korvalen

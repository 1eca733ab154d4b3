#pragma once

#include "engine/scene/component.h"

namespace korvalen {

// The player's settings and, in development mode, the developer's buttons.
class SettingsPanel final : public Component {
public:
    static SettingsPanel& Build(SceneObject& parent);

    // Shows the setting and stores it.
    void SetVibrateButton(bool on);

    // A column for further lines.
    SceneObject& Options() const { return *_options; }

private:
    static void OnNotificationButton01();
    static void OnNotificationButton02();

    Handle<SceneObject> _options;
    Handle<SceneObject> _vibrate_On_Button;
    Handle<SceneObject> _vibrate_Off_Button;
};

}  // namespace korvalen

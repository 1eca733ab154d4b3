#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// Marks a party member's stand, and holds the widgets that go with it.
struct MenuTurntable final : Component {
    Handle<SceneObject> menuPlusButton;
    Handle<SceneObject> readyText;
    Handle<ui::Text> playerName_Text;

    void ShowOccupant(std::string_view name, bool isReady) const;
    void ShowVacancy() const;
};

}  // namespace korvalen

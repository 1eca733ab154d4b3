#pragma once

#include "engine/scene/component.h"
#include "frontend/menu/widgets/tab_group.h"

namespace korvalen {

class OrvoMenuManager;

// The garage: a tab for each kind of item, with the cards that the player owns above those still to be found.
class GaragePanel final : public Component {
public:
    static void Build(OrvoMenuManager& menu);

private:
    // Gives the tab's panel.
    SceneObject& AddTab(SceneObject& strip, const std::string& kind, const std::string& icon);

    TabGroup _tabs;
};

}  // namespace korvalen

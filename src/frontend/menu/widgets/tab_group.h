#pragma once

#include <vector>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/handle.h"

namespace korvalen {

class SceneObject;

// Tabs within a panel, of which one shows at a time.
class TabGroup {
public:
    void Add(ui::Button& button, SceneObject& panel);

    // Shows the panel, and brightens its button.
    void Choose(const SceneObject& panel) const;

private:
    struct Tab {
        Handle<ui::Button> button;
        Handle<SceneObject> panel;
    };

    std::vector<Tab> _tabs;
};

}  // namespace korvalen

/*
 * Assembles a hidden dimmer with a titled panel on it, and derives the object names from one stem:
 * "settings" gives "settings_Panel" and "settingsClose_Button".
 */
#include "frontend/menu/panels/overlay.h"

#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

Overlay Overlay::Build(SceneObject& parent, const std::string& name, std::string title, float width) {
    SceneObject& root = Dimmer(parent, name + "_Panel").Hidden();
    const Widget panel = PopupPanel(root, width);
    panel->padding.top = 120;
    PanelTitle(panel, "", std::move(title));
    CloseButton(panel, name + "Close_Button", [&root] { root.SetActive(false); });
    return {root, panel};
}

}  // namespace korvalen

#pragma once

#include <array>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// The main panels of the menu, in the order of their tabs.
enum class MenuTab { Store, Garage, Home, League, Friends };
inline constexpr size_t kMenuTabCount = 5;

// The five tabs along the bottom. The chosen one stands out.
class BottomBar final : public Component {
public:
    static constexpr float kHeight = 200;

    static BottomBar& Build(SceneObject& parent, const std::function<void(MenuTab)>& onPressed);

    void Highlight(MenuTab tab);

    // To hang a bubble on.
    SceneObject& IconOf(MenuTab tab) const { return *_icons[static_cast<size_t>(tab)]; }

private:
    void ResetBottomPanelButtons();

    std::array<Handle<ui::Image>, kMenuTabCount> _buttons;
    std::array<Handle<SceneObject>, kMenuTabCount> _icons;
};

}  // namespace korvalen

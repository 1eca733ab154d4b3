/*
 * Pairs buttons with panels and switches between them: the chosen panel is activated and its
 * button fades up to full alpha, while the other panels are deactivated and their buttons dimmed
 * to half.
 */
#include "frontend/menu/widgets/tab_group.h"

#include "engine/scene/scene.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"

namespace korvalen {

void TabGroup::Add(ui::Button& button, SceneObject& panel) {
    _tabs.push_back({button, panel});
}

void TabGroup::Choose(const SceneObject& panel) const {
    for (const Tab& tab : _tabs) {
        const bool isChosen = tab.panel.Get() == &panel;
        ui::Image& face = tab.button->GetImage();
        tab.panel->SetActive(isChosen);
        // A fade still running from an earlier choice would go on changing the alpha that is set
        // next.
        face.GetScene().GetTweens().Kill(face);
        face.SetAlpha(0.5F);
        if (isChosen) tween::Fade(face, 1, 0.2F);
    }
}

}  // namespace korvalen

#pragma once

#include "client/gui/kit/widget.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas_group.h"

// The mode's screens are canvas groups: one is open while its object is active at full alpha. Smaller panels are plain
// objects, switched on and off.
namespace korvalen::arcade {

// A canvas that a build leaves out is never open.
inline void OpenCanvas(const Handle<ui::CanvasGroup>& canvas) {
    if (!canvas) return;
    canvas->Object().SetActive(true);
    canvas->SetAlpha(1);
}

inline void CloseCanvas(const Handle<ui::CanvasGroup>& canvas) {
    if (!canvas) return;
    canvas->SetAlpha(0);
    canvas->Object().SetActive(false);
}

// A screen built closed. It keeps presses from what lies behind it while it is open.
inline kit::Widget<ui::CanvasGroup> ClosedCanvas(SceneObject& parent, std::string name) {
    const kit::Widget group = kit::Group(parent, std::move(name)).With<ui::CanvasGroup>();
    group->SetAlpha(0);
    group.Object().SetActive(false);
    return group;
}

inline bool IsOpen(const Handle<ui::CanvasGroup>& canvas) {
    return canvas && canvas->Object().IsActiveInHierarchy() && canvas->Alpha() > 0;
}

// A panel that a build leaves out is never shown.
inline void SetShown(const Handle<SceneObject>& panel, bool isShown) {
    if (panel) panel->SetActive(isShown);
}

}  // namespace korvalen::arcade

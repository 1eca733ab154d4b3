#pragma once

#include <vector>

#include "engine/ui/layout/rect.h"
#include "engine/ui/paint/brush.h"

namespace korvalen::ui {

class Canvas;

// What a rectangle takes over from those around it.
struct Surroundings {
    Brush brush;
    Placement toScreen;  // unlike the brush's, it stays put when a button sinks
    bool isInteractable = true;
    bool meetsPointer = true;
};

// A rectangle as it shows at the moment.
struct DisplayItem : Surroundings {
    const Rect* rect;
    Box box;

    SceneObject& Object() const { return rect->Object(); }
    Box VisibleBounds() const { return toScreen.BoundsOf(box).Overlap(brush.clip); }
    bool Contains(Vec2 point) const { return brush.clip.Contains(point) && box.Contains(toScreen.Undo(point)); }
};

// Everything on the screen, from back to front. It is good until the scene changes.
class DisplayList {
public:
    void Clear() { _items.clear(); }
    void Add(const Canvas& canvas, Vec2 screenSize);

    const std::vector<DisplayItem>& Items() const { return _items; }

    // The frontmost item that stops a press at the point, if any.
    const DisplayItem* ItemAt(Vec2 point) const;

    // The frontmost item that is opaque all over the area, if any.
    const DisplayItem* CoverOf(const Box& area) const;

private:
    void Add(const Rect& rect, const Box& box, Surroundings surroundings);
    void AddChild(const Slot& slot, Surroundings surroundings);

    std::vector<DisplayItem> _items;
    std::vector<Slot> _slots;  // the children of every rectangle on the way down
};

}  // namespace korvalen::ui

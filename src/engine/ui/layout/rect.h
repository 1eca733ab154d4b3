#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace korvalen::ui {

class Rect;

enum Axis { kHorizontal, kVertical };

// Where a child lies in its parent's own space.
struct Slot {
    Rect* rect;
    Box frame;
    bool isArranged = false;  // by a layout rather than by its anchors
};

// An object's rectangle on a canvas, in canvas units with y up. A new one fills its parent.
//
// Its anchors are fractions of the parent. Along an axis where they coincide, the size delta is the size; where they
// differ, it stretches between them and the size delta is added. The anchored position leads from the anchors to the
// pivot, which is the origin of the rectangle's own space. The object's local position shifts it further, and its scale
// and its roll work about the pivot. Nothing is cached, so every answer is up to date, drawn or not.
class Rect final : public Component {
public:
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5F};

    // Takes the size of its content along an axis: of its text, its layout or the children that stretch in it.
    bool fitsWidth = false;
    bool fitsHeight = false;

    // In a row or a column, its share of the spare room if it stretches; see Stack.
    float weight = 1;
    // Keeps to its anchors although its parent has a layout.
    bool ignoresLayout = false;
    // Keeps presses from what lies behind it, as every pointer handler does.
    bool blocksPointer = false;

    // For a child that a layout places, it leads from the parent's top left corner and cannot be set.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { _sizeDelta = sizeDelta; }

    // Gives it a size of its own along one axis, where it then no longer stretches.
    void SetLength(Axis axis, float length);
    // Makes it fill its parent but for the margins.
    void SetInsets(const Edges& insets);

    bool Fits(Axis axis) const { return axis == kHorizontal ? fitsWidth : fitsHeight; }
    bool Stretches(Axis axis) const { return anchorMin[axis] != anchorMax[axis] && !Fits(axis); }
    Vec2 Size() const { return Locate().box.Size(); }

    // In pixels from the screen's lower left corner, as pointers are. The position is the pivot's.
    Vec2 ScreenPosition() const { return Locate().toScreen.origin; }
    void SetScreenPosition(Vec2 position);
    Box ScreenBounds() const;
    float PixelsPerUnit() const { return Locate().toScreen.Scale(); }

    // For layouts, and for whatever walks a canvas

    // The rectangle in its own space, and where that space lies on the screen.
    struct Location {
        Box box;
        Placement toScreen;
    };
    Location Locate() const;
    Location LocateIn(const Box& frame, const Placement& parentToScreen) const;

    // Appends the active children, and `wanted` even if it is not active. `box` is this rectangle in its own space.
    void PlaceChildren(const Box& box, std::vector<Slot>& slots, const Rect* wanted = nullptr) const;

    // The size that it has of its own or, lacking one, the size of its content.
    float NaturalWidth() const;
    float NaturalHeight(float width) const;
    bool IsSizedByContent(Axis axis) const;

private:
    const Rect* ParentRect() const;
    Slot SlotIn(const Rect& parent, const Box& parentBox) const;
    Box AnchoredFrame(const Box& parentBox) const;
    float ContentLength(Axis axis, float width) const;

    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
};

// The object's rectangle, which it is given if it has none. An object without one is no part of a canvas.
Rect& RectOf(SceneObject& object);

}  // namespace korvalen::ui

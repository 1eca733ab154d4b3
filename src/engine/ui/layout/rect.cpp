/*
 * Works out where a rectangle lies by climbing to its canvas and composing placements on the way
 * back. At each level the parent places all of its children, by its layout or by their anchors,
 * and the rectangle picks out its own frame. Lengths that depend on content come from the other
 * side, from the elements and the stretching children. Both meet in AnchoredFrame.
 */
#include "engine/ui/layout/rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace korvalen::ui {
namespace {

const Layout* LayoutOf(const SceneObject& object) {
    const Layout* layout = object.Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

// The object's own transform, seen from the front.
Placement PoseOf(const SceneObject& object) {
    // These are the first two columns of the rotation matrix without their depth, so a turn about
    // x or y shows as foreshortening. A quarter turn about z gives right = (0, 1) and up = (-1,
    // 0).
    const Quat& turn = object.LocalRotation();
    const Vec2 right(1 - 2 * (turn.y * turn.y + turn.z * turn.z), 2 * (turn.x * turn.y + turn.w * turn.z));
    const Vec2 up(2 * (turn.x * turn.y - turn.w * turn.z), 1 - 2 * (turn.x * turn.x + turn.z * turn.z));
    return {right * object.LocalScale().x, up * object.LocalScale().y, Vec2(object.LocalPosition())};
}

}  // namespace

Vec2 Rect::AnchoredPosition() const {
    const Rect* parent = ParentRect();
    if (!parent || ignoresLayout || !LayoutOf(parent->Object())) return _anchoredPosition;
    const Box parentBox = parent->Locate().box;
    return SlotIn(*parent, parentBox).frame.PointAt(pivot) - parentBox.PointAt({0, 1});
}

void Rect::SetLength(Axis axis, float length) {
    if (anchorMin[axis] != anchorMax[axis]) {
        // The anchors meet at the pivot's fraction between them, so the pivot stays where it was:
        // 0 and 1 with a pivot of 0.25 both become 0.25.
        anchorMin[axis] = anchorMax[axis] = glm::mix(anchorMin[axis], anchorMax[axis], pivot[axis]);
    }
    _sizeDelta[axis] = length;
}

void Rect::SetInsets(const Edges& insets) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    _sizeDelta = -insets.Total();
    // Puts the lower left corner on the left and bottom margins whatever the pivot is, as
    // AnchoredFrame later takes off the size times the pivot.
    _anchoredPosition = Vec2(insets.left, insets.bottom) - insets.Total() * pivot;
}

void Rect::SetScreenPosition(Vec2 position) {
    if (const Rect* parent = ParentRect()) {
        const Placement parentToScreen = parent->Locate().toScreen;
        // Only the difference is added, because the object's local position also has a part in
        // where the pivot is now.
        _anchoredPosition += parentToScreen.Undo(position) - parentToScreen.Undo(ScreenPosition());
    }
}

Box Rect::ScreenBounds() const {
    const Location location = Locate();
    return location.toScreen.BoundsOf(location.box);
}

Rect::Location Rect::Locate() const {
    if (const Canvas* canvas = Object().Get<Canvas>()) {
        const float scale = canvas->Scale();
        return LocateIn({Vec2(0), canvas->Size()}, {{scale, 0}, {0, scale}});
    }
    const Rect* parent = ParentRect();
    if (!parent) return LocateIn(AnchoredFrame({}), {});
    const Location outer = parent->Locate();
    return LocateIn(SlotIn(*parent, outer.box).frame, outer.toScreen);
}

Rect::Location Rect::LocateIn(const Box& frame, const Placement& parentToScreen) const {
    const Vec2 pivotPoint = frame.PointAt(pivot);
    Placement pose = PoseOf(Object());
    pose.origin += pivotPoint;
    return {frame.Moved(-pivotPoint), parentToScreen * pose};
}

void Rect::PlaceChildren(const Box& box, std::vector<Slot>& slots, const Rect* wanted) const {
    if (Object().Children().empty()) return;
    const Layout* layout = LayoutOf(Object());
    // The caller's vector may already hold slots of other rectangles, which this layout must not
    // touch.
    const size_t first = slots.size();
    for (const std::unique_ptr<SceneObject>& child : Object().Children()) {
        Rect* rect = child->Get<Rect>();
        // An inactive child that is asked about is placed as if it were active, which can shift
        // its siblings in this answer.
        if (!rect || !(child->IsActive() || rect == wanted)) continue;
        const bool isArranged = layout && !rect->ignoresLayout;
        slots.push_back({rect, isArranged ? Box{} : rect->AnchoredFrame(box), isArranged});
    }
    if (layout) layout->Arrange(box, std::span(slots).subspan(first));
}

float Rect::NaturalWidth() const {
    return fitsWidth || Stretches(kHorizontal) ? ContentLength(kHorizontal, 0) : _sizeDelta.x;
}

float Rect::NaturalHeight(float width) const {
    return fitsHeight || Stretches(kVertical) ? ContentLength(kVertical, width) : _sizeDelta.y;
}

bool Rect::IsSizedByContent(Axis axis) const {
    if (!Stretches(axis)) return Fits(axis);
    const Rect* parent = ParentRect();
    // A stretching rectangle gets its length from its parent, so the question passes up until an
    // ancestor does not stretch.
    return parent && !ignoresLayout && parent->IsSizedByContent(axis);
}

const Rect* Rect::ParentRect() const {
    return Object().Parent() ? Object().Parent()->Get<Rect>() : nullptr;
}

Slot Rect::SlotIn(const Rect& parent, const Box& parentBox) const {
    std::vector<Slot> slots;
    parent.PlaceChildren(parentBox, slots, this);
    const auto own = std::ranges::find(slots, this, &Slot::rect);
    return own != slots.end() ? *own : Slot{};
}

Box Rect::AnchoredFrame(const Box& parentBox) const {
    const Box anchors{parentBox.PointAt(anchorMin), parentBox.PointAt(anchorMax)};
    Vec2 size = anchors.Size() + _sizeDelta;
    if (fitsWidth) size.x = ContentLength(kHorizontal, 0);
    // Height comes second because it may depend on the final width.
    if (fitsHeight) size.y = ContentLength(kVertical, size.x);
    const Vec2 corner = anchors.PointAt(pivot) + _anchoredPosition - size * pivot;
    return {corner, corner + size};
}

float Rect::ContentLength(Axis axis, float width) const {
    float length = 0;
    ForEachElement(Object(), [&](const Element& element) {
        length = std::max(length, axis == kHorizontal ? element.ContentWidth() : element.ContentHeight(width));
    });
    if (LayoutOf(Object())) return length;

    for (const Slot& child : Layout::ChildrenOf(Object())) {
        const Rect& rect = *child.rect;
        if (!rect.Stretches(axis)) continue;
        const float natural = axis == kHorizontal
                                  ? rect.NaturalWidth()
                                  : rect.NaturalHeight(rect.AnchoredFrame({Vec2(0), {width, 0}}).Size().x);
        // Undoing the size delta gives the length that the parent needs: a child of 100 with
        // margins of 10 on both sides has a delta of -20 and asks for 120.
        length = std::max(length, natural - rect._sizeDelta[axis]);
    }
    return length;
}

Rect& RectOf(SceneObject& object) {
    Rect* rect = object.Get<Rect>();
    return rect ? *rect : object.Add<Rect>();
}

}  // namespace korvalen::ui

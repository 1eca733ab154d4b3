/*
 * Flattens each canvas's tree of rectangles into one list, a parent before its children, so that
 * later items lie in front. Surroundings travel down by value: elements adjust their own copy,
 * which reaches the descendants but not the siblings. ItemAt and CoverOf search from the end and
 * return pointers into the list.
 */
#include "engine/ui/display_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widgets/image.h"

namespace korvalen::ui {
namespace {

// How far the badges and shadows of a list's entry may stick out of it, in its units.
constexpr float kOverhang = 80;
// In pixels.
constexpr float kRounding = 0.25F;

bool StopsPresses(const DisplayItem& item) {
    const PointerHandler* handler = item.Object().Get<PointerHandler>();
    return item.meetsPointer && (item.rect->blocksPointer || (handler && handler->IsEnabled()));
}

// A turned image does not count, since CoverOf compares upright bounds, which are larger than the
// turned shape.
bool IsOpaque(const DisplayItem& item) {
    const Image* image = item.Object().Get<Image>();
    return image && image->IsOpaque() && item.brush.alpha >= 1 && item.toScreen.IsUpright();
}

}  // namespace

void DisplayList::Add(const Canvas& canvas, Vec2 screenSize) {
    const Rect::Location location = canvas.GetRect().Locate();
    Add(canvas.GetRect(), location.box, {{location.toScreen, {Vec2(0), screenSize}}, location.toScreen});
}

const DisplayItem* DisplayList::ItemAt(Vec2 point) const {
    const auto found = std::find_if(_items.rbegin(), _items.rend(), [&](const DisplayItem& item) {
        return item.Contains(point) && StopsPresses(item);
    });
    return found == _items.rend() ? nullptr : &*found;
}

const DisplayItem* DisplayList::CoverOf(const Box& area) const {
    const auto found = std::find_if(_items.rbegin(), _items.rend(), [&](const DisplayItem& item) {
        return item.VisibleBounds().Grown(kRounding).Contains(area) && IsOpaque(item);
    });
    return found == _items.rend() ? nullptr : &*found;
}

void DisplayList::Add(const Rect& rect, const Box& box, Surroundings surroundings) {
    ForEachElement(rect.Object(), [&](const Element& element) { element.Adjust(surroundings, box); });
    // Returning here leaves out the whole subtree, and happens before any slot is pushed.
    if (surroundings.brush.alpha <= 0 || surroundings.toScreen.Area() == 0 || surroundings.brush.clip.IsEmpty()) return;
    _items.push_back({surroundings, &rect, box});

    // The pressed state belongs to this item's brush alone and is not handed down.
    surroundings.brush.pressed = 0;
    const size_t first = _slots.size();
    rect.PlaceChildren(box, _slots);
    // _slots serves as a stack shared by the whole descent. Deeper calls push onto it and may
    // reallocate it, so each slot is copied before use, and the end is fixed before they start.
    // Each level then cuts the stack back to where it found it.
    for (size_t index = first, end = _slots.size(); index < end; ++index) AddChild(Slot(_slots[index]), surroundings);
    _slots.resize(first);
}

void DisplayList::AddChild(const Slot& slot, Surroundings surroundings) {
    const Rect::Location inParent = slot.rect->LocateIn(slot.frame, {});
    surroundings.toScreen = surroundings.toScreen * inParent.toScreen;
    surroundings.brush.toScreen = surroundings.brush.toScreen * inParent.toScreen;

    const Box reach = surroundings.toScreen.BoundsOf(inParent.box.Grown(kOverhang));
    // Only arranged children are dropped for lying outside the clip, and only when not even their
    // overhang reaches into it.
    const bool isScrolledAway = slot.isArranged && reach.Overlap(surroundings.brush.clip).IsEmpty();
    const bool isOwnCanvas = slot.rect->ignoresLayout && slot.rect->Object().Get<Canvas>();
    if (!isScrolledAway && !isOwnCanvas) Add(*slot.rect, inParent.box, surroundings);
}

}  // namespace korvalen::ui

/*
 * Lays children out one after another in two passes: Measure leaves their lengths in the upper
 * corners of their frames, and Arrange then turns these into real frames. Widths are measured
 * before heights, which may depend on them. Along the stack, a length is the child's natural one
 * or a share of what is left over.
 */
#include "engine/ui/layout/stack.h"

namespace korvalen::ui {
namespace {

float NaturalLength(Axis axis, const Slot& slot) {
    return axis == kHorizontal ? slot.rect->NaturalWidth() : slot.rect->NaturalHeight(slot.frame.max.x);
}

}  // namespace

void Stack::Arrange(const Box& box, std::span<Slot> slots) const {
    const Box inside = padding.Inside(box);
    Measure(kHorizontal, inside.Size().x, slots);
    Measure(kVertical, inside.Size().y, slots);

    const Axis across = _axis == kHorizontal ? kVertical : kHorizontal;
    // Only the component along the stack counts here; the other is set anew for each child.
    Vec2 corner = AlignedCorner(inside, Vec2(Extent(_axis, slots)));
    for (Slot& slot : slots) {
        if (!slot.isArranged) continue;
        // The measured size must be copied before the frame that holds it is overwritten.
        const Vec2 size = slot.frame.max;
        corner[across] = AlignedCorner(inside, size)[across];
        slot.frame = {corner - Vec2(0, size.y), corner + Vec2(size.x, 0)};
        corner[_axis] += (size[_axis] + spacing) * (_axis == kHorizontal ? 1 : -1);
    }
}

float Stack::ContentWidth() const {
    std::vector<Slot> slots = ChildrenOf(Object());
    for (Slot& slot : slots) slot.frame.max.x = NaturalLength(kHorizontal, slot);
    return Extent(kHorizontal, slots) + padding.Total().x;
}

float Stack::ContentHeight(float width) const {
    std::vector<Slot> slots = ChildrenOf(Object());
    Measure(kHorizontal, width - padding.Total().x, slots);
    for (Slot& slot : slots) slot.frame.max.y = NaturalLength(kVertical, slot);
    return Extent(kVertical, slots) + padding.Total().y;
}

void Stack::Measure(Axis axis, float room, std::span<Slot> slots) const {
    const bool isAlong = axis == _axis;
    // When the stack's own length comes from its content, nothing is left over to share, and
    // stretching children take their natural length instead.
    const bool hasRoomToGive = !isAlong || !GetRect().IsSizedByContent(axis);
    for (Slot& slot : slots) {
        if (!slot.isArranged) continue;
        const bool takesRoom = hasRoomToGive && slot.rect->Stretches(axis);
        slot.frame.max[axis] = !takesRoom ? NaturalLength(axis, slot) : isAlong ? 0 : room;
    }
    if (isAlong && hasRoomToGive) ShareSpareRoom(room, slots);
}

void Stack::ShareSpareRoom(float room, std::span<Slot> slots) const {
    // A row 300 wide with a fixed child of 100, two gaps of 10 and weights of 1 and 2 has 180 to
    // spare, shared as 60 and 120.
    const float spare = room - Extent(_axis, slots);
    const auto shareOf = [&](const Slot& slot) {
        if (!slot.isArranged) return 0.0F;
        if (spare < 0) return slot.rect->Fits(_axis) ? slot.frame.max[_axis] : 0;
        return slot.rect->Stretches(_axis) ? slot.rect->weight : 0;
    };
    float shares = 0;
    for (const Slot& slot : slots) shares += shareOf(slot);
    if (shares <= 0) return;

    // Children cannot give up more than they have, and then their shares are their lengths.
    const float change = std::max(spare, -shares);
    // When fitted lengths of 90 and 30 meet a room of 100, the missing 20 are taken as 15 and 5.
    for (Slot& slot : slots) slot.frame.max[_axis] += change * shareOf(slot) / shares;
}

float Stack::Extent(Axis axis, std::span<const Slot> slots) const {
    float sum = 0, longest = 0;
    size_t count = 0;
    for (const Slot& slot : slots) {
        if (!slot.isArranged) continue;
        sum += slot.frame.max[axis];
        longest = std::max(longest, slot.frame.max[axis]);
        ++count;
    }
    return axis == _axis ? sum + Gaps(count) : longest;
}

}  // namespace korvalen::ui

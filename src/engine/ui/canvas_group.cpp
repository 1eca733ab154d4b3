/*
 * Narrows what is handed down by multiplying alpha, and-ing flags and shrinking the clip, so a
 * nested group or mask cannot undo an outer one.
 */
#include "engine/ui/canvas_group.h"

#include "engine/math/scalar.h"
#include "engine/ui/display_list.h"

namespace korvalen::ui {

void CanvasGroup::Adjust(Surroundings& surroundings, const Box&) const {
    surroundings.brush.alpha *= Clamp01(_alpha);
    surroundings.isInteractable &= _isInteractable;
    surroundings.meetsPointer &= _blocksPointer;
}

void Mask::Adjust(Surroundings& surroundings, const Box& box) const {
    // The clip is an upright box, so a turned mask cuts at its bounds, not along its slanted
    // sides.
    surroundings.brush.clip = surroundings.brush.clip.Overlap(surroundings.toScreen.BoundsOf(box));
}

}  // namespace korvalen::ui

/*
 * Looks up the rectangle from the element's object on each call and stores no pointer.
 */
#include "engine/ui/element.h"

#include "engine/ui/layout/rect.h"

namespace korvalen::ui {

Rect& Element::GetRect() const {
    return RectOf(Object());
}

}  // namespace korvalen::ui

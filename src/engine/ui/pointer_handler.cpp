/*
 * Looks for a handler on an object and then on its ancestors, passing over disabled ones and
 * stopping at the canvas.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/ui/canvas.h"

namespace korvalen::ui {
namespace {

// The object that has the canvas is the last one asked, so a nested canvas doesn't reach the
// handlers around it.
PointerHandler* HandlerAbove(const SceneObject& object) {
    return object.Parent() && !object.Get<Canvas>() ? PointerHandler::Of(*object.Parent()) : nullptr;
}

}  // namespace

PointerHandler* PointerHandler::Of(const SceneObject& object) {
    PointerHandler* own = object.Get<PointerHandler>();
    return own && own->IsEnabled() ? own : HandlerAbove(object);
}

PointerHandler* PointerHandler::Outer() const {
    return HandlerAbove(Object());
}

}  // namespace korvalen::ui

#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace korvalen::ui {

class Painter;
class Rect;
struct Brush;
struct Surroundings;

// A component that gives the rectangle of its object a look or a behaviour. A disabled one has no part in a frame.
class Element : public Component {
public:
    Rect& GetRect() const;

    // The room that the element's content wants, for a rectangle that fits its content.
    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }

    // Changes what the object and its descendants are shown with. `box` is the rectangle in its own space.
    virtual void Adjust(Surroundings& /*surroundings*/, const Box& /*box*/) const {}

    virtual void Paint(Painter& /*painter*/, const Brush& /*brush*/, const Box& /*box*/) const {}
};

template <class Visitor>
void ForEachElement(const SceneObject& object, Visitor visit) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        const auto* element = dynamic_cast<const Element*>(component.get());
        if (element && element->IsEnabled()) visit(*element);
    }
}

}  // namespace korvalen::ui

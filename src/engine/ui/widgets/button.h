#pragma once

#include <optional>

#include "base/event.h"
#include "engine/ui/pointer_handler.h"

namespace korvalen::ui {

class Image;
class Text;

// Makes its object, with all that is below it, sink while it is held and turn grey while it is not interactable.
class Button : public PointerHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool sinks = true;

    bool IsPressed() const { return _isPressed; }

    // The first image and the first text in the button. Both throw std::logic_error when it has none.
    Image& GetImage() const;
    Text& Caption() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnClick() override;
    void Adjust(Surroundings& surroundings, const Box& box) const override;

private:
    bool _isPressed = false;
    std::optional<double> _clickTime;
};

}  // namespace korvalen::ui

#pragma once

#include "engine/ui/element.h"

namespace korvalen {
struct Keystroke;
}

namespace korvalen::ui {

// A finger on a widget, in pixels from the screen's lower left corner.
struct Pointer {
    Vec2 position{0};
    Vec2 delta{0};  // since it was last reported
};

// Hears of presses on its rectangle, and of those that end on a descendant without a handler of its own.
// It follows one finger at a time; every OnPointerDown is answered by an OnPointerUp, even once it is inactive.
class PointerHandler : public Element {
public:
    // One that is not interactable swallows presses.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    virtual void OnPointerDown(const Pointer&) {}
    // Once the finger has moved further than a tap does.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    // After OnPointerUp, if the finger was lifted over the widget.
    virtual void OnClick() {}

    // Whether it takes over a drag that began on a descendant in this direction.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    // Whether it used the turn of the wheel, which otherwise goes to its ancestors.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // While it has the keyboard; see UiSystem::SetFocus.
    virtual void OnKeystroke(const Keystroke&) {}
    virtual void OnFocusLost() {}

    // The enabled handler of the object or of its nearest ancestor on the same canvas.
    static PointerHandler* Of(const SceneObject& object);
    PointerHandler* Outer() const;

private:
    bool _isInteractable = true;
};

}  // namespace korvalen::ui

#pragma once

#include "engine/ui/element.h"

namespace korvalen::ui {

// Fades and disables its object with all that is below it. At an alpha of 0 they are not there for the pointer either.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    // Without this, presses go through to what lies behind.
    void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }

    void Adjust(Surroundings& surroundings, const Box& box) const override;

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksPointer = true;
};

// Cuts off whatever of its object and those below it lies outside its rectangle.
class Mask final : public Element {
public:
    void Adjust(Surroundings& surroundings, const Box& box) const override;
};

}  // namespace korvalen::ui

#pragma once

#include "engine/math/color.h"
#include "engine/ui/element.h"

namespace korvalen::ui {

// Something drawn in its object's rectangle. It does not stop presses; see Rect::blocksPointer.
class Graphic : public Element {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    Color _color = kWhite;
};

}  // namespace korvalen::ui

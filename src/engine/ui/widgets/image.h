#pragma once

#include <memory>
#include <string>

#include "engine/ui/paint/shape.h"
#include "engine/ui/widgets/graphic.h"

namespace korvalen {
class Texture;
}

namespace korvalen::ui {

// Shows a shape in its colour, or a picture or a texture tinted by it: whichever was set last. It starts as a plain
// box.
class Image final : public Graphic {
public:
    // How a picture meets a rectangle of other proportions.
    enum class Scaling { Fit, Stretch };
    enum class Rows { FromTop, FromBottom };  // a render target's run from the bottom

    void SetShape(const Shape& shape);
    const Shape& GetShape() const { return _shape; }

    // An SVG asset such as "icons/coin.svg", which is sharp at every size. An empty name shows nothing.
    void SetPicture(std::string name);
    const std::string& Picture() const { return _picture; }

    // Null shows nothing.
    void SetTexture(std::shared_ptr<const Texture> texture, Rows rows = Rows::FromTop);

    void SetScaling(Scaling scaling) { _scaling = scaling; }

    // From 0 to 1; anything that is not a number counts as 0.
    float FillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount) { _fill.amount = amount > 0 ? std::min(amount, 1.0F) : 0; }
    void SetFillDirection(Fill::Direction direction) { _fill.direction = direction; }

    bool IsOpaque() const { return IsEnabled() && _isShape && _shape.IsSlab() && Alpha() >= 1 && _fill.amount >= 1; }

    void Paint(Painter& painter, const Brush& brush, const Box& box) const override;

private:
    bool _isShape = true;
    Shape _shape;
    std::string _picture;
    std::shared_ptr<const Texture> _texture;
    Rows _rows = Rows::FromTop;
    Scaling _scaling = Scaling::Fit;
    Fill _fill;
};

}  // namespace korvalen::ui

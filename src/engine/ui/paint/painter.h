#pragma once

#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/paint/shape.h"

namespace korvalen::ui {

// Gathers a frame's shapes, pictures and texts, each over those before, and draws them at once.
// Boxes are in the space that the brush takes to the screen.
class Painter {
public:
    Painter(const AssetStore& assets, Fonts& fonts) : _atlas(assets, fonts) {}

    void PaintShape(const Brush& brush, const Box& box, const Shape& shape, const Color& color, Fill fill = {});

    // The SVG asset at the size at which it will show inside the box.
    Sprite PictureFor(const Brush& brush, const Box& box, std::string_view name);

    // The sprite's texture must live until Finish.
    void PaintSprite(const Brush& brush, const Box& box, const Sprite& sprite, const Color& tint, Fill fill = {});

    // `corner` is where the lower left corner of the layout's box lies.
    void PaintText(const Brush& brush, Vec2 corner, const TextLayout& layout, const TextStyle& style,
                   const Color& color);

    // Needs a context.
    void Finish(Vec2 screenSize);

private:
    void PaintGlyph(const Brush& brush, Vec2 corner, const PlacedGlyph& glyph, float outline, const Color& color);

    Atlas _atlas;
    TriangleBatch _batch;
};

}  // namespace korvalen::ui

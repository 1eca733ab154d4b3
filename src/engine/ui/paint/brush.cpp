/*
 * Turns a point and a colour into a vertex, with the brush's placement, opacity and grey applied.
 */
#include "engine/ui/paint/brush.h"

#include <cmath>

namespace korvalen::ui {

TriangleBatch::Vertex Brush::VertexAt(Vec2 point, Vec2 coordinates, const Color& color) const {
    const float opacity = std::clamp(color.a * alpha, 0.0F, 1.0F) * 255;
    const float lightness = 0.3F * color.r + 0.55F * color.g + 0.15F * color.b;
    // The grey of a disabled widget leans to blue.
    const auto channel = [&](float value, float tint) {
        // Clamping before opacity is multiplied in keeps a premultiplied channel from exceeding
        // alpha. White at full grey and opacity gives 235, 255, 255.
        return static_cast<uint8_t>(
            std::lround(std::clamp(value + (lightness * tint - value) * grey, 0.0F, 1.0F) * opacity));
    };
    const Pixel pixel{channel(color.r, 0.92F), channel(color.g, 1.0F), channel(color.b, 1.18F),
                      static_cast<uint8_t>(std::lround(opacity))};
    return {toScreen.Apply(point), coordinates, pixel, grey};
}

}  // namespace korvalen::ui

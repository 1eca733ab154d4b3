#pragma once

#include <cstdint>

#include "engine/ui/paint/brush.h"
#include "engine/ui/paint/shape.h"

namespace korvalen::ui {

// The part of its lip by which a pressed shape's face sinks.
constexpr float kSinkIntoLip = 0.7F;

// Turns a shape into triangles. Its edges are smoothed by a fringe one pixel wide that fades out, which a software
// rasteriser draws far faster than a shader that measures distances.
class ShapePainter {
public:
    // `white` is the texture coordinate of a white texel, if the batch's material has a texture.
    ShapePainter(TriangleBatch& batch, const Brush& brush, Vec2 white);

    void Paint(Box box, const Shape& shape, const Color& color);

    // A part of the circle inside the box, clockwise from the top: an arc if the shape is hollow, else a slice.
    void PaintArc(const Box& box, const Shape& shape, const Color& color, float amount);

private:
    // The edge of a rounded box, with its colour at the top and at the bottom.
    struct Contour {
        Box box;
        float radius;
        Color top, bottom;

        Contour Grown(float margin) const;
        Contour Faded(float opacity) const;
    };

    void PaintShadow(const Contour& edge, float reach);
    void PaintGloss(const Contour& face, float opacity);
    void PaintGlow(const Contour& edge, float softness);
    void PaintSolid(const Contour& edge);
    void PaintHollow(const Contour& edge, float thickness);

    uint32_t AddPoints(const Contour& contour);
    void FillInside(uint32_t points);
    void FillBetween(uint32_t innerPoints, uint32_t outerPoints);

    TriangleBatch& _batch;
    const Brush& _brush;
    Vec2 _white;
    float _halfPixel;
    uint32_t _pointsPerCorner = 1;
};

}  // namespace korvalen::ui

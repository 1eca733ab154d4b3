/*
 * Builds a shape's triangles as nested contours, each a closed loop of points around a rounded
 * box. Paint sets how many points a corner gets and then lays the layers from back to front:
 * shadow, lip, face, gloss and outline. Each layer derives its contours from the edge or the face,
 * has AddPoints put them into the batch, and joins them with FillInside or FillBetween. These pair
 * points by index alone, so _pointsPerCorner must not change between the contours of one layer.
 * PaintArc lays its own rings and comes back to Paint only for the round ends.
 */
#include "engine/ui/paint/shape_painter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/math/scalar.h"

namespace korvalen::ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Through Shade this takes a full channel to about 0.81 and a half one to about 0.16, so the lip
// keeps its hue while it darkens.
constexpr float kLipShade = -0.62F;
constexpr float kShadowOpacity = 0.4F;
constexpr int kGlowSteps = 5;

// Scales the alpha that is there, so that successive fades multiply.
Color WithOpacity(const Color& color, float opacity) {
    return color.WithAlpha(color.a * opacity);
}

float ShorterSide(const Box& box) {
    return std::min(box.Size().x, box.Size().y);
}

// Enough for a quarter circle to stray less than a fifth of a pixel.
int SegmentsPerQuarter(float radiusInPixels) {
    // A radius of 16 pixels gives 5 segments of 18 degrees, whose middles lie 16 * (1 - cos 9°),
    // about 0.2 pixels, inside the circle. A radius of 0 gives none.
    return static_cast<int>(std::ceil(1.25F * std::sqrt(radiusInPixels)));
}

}  // namespace

// A negative margin shrinks the box, at most until its shorter side is 0, so that it can't turn
// inside out: 20 by 10 grown by -8 is treated as -5 and becomes 10 by 0. The radius follows the
// margin, which keeps nested corners concentric.
ShapePainter::Contour ShapePainter::Contour::Grown(float margin) const {
    margin = std::max(margin, -ShorterSide(box) / 2);
    return {box.Grown(margin), std::max(radius + margin, 0.0F), top, bottom};
}

ShapePainter::Contour ShapePainter::Contour::Faded(float opacity) const {
    return {box, radius, WithOpacity(top, opacity), WithOpacity(bottom, opacity)};
}

// Half a screen pixel in canvas units: at a scale of 2 it is 0.25. The brush and the batch are
// held by reference and must outlive the painter.
ShapePainter::ShapePainter(TriangleBatch& batch, const Brush& brush, Vec2 white)
    : _batch(batch), _brush(brush), _white(white), _halfPixel(0.5F / brush.toScreen.Scale()) {}

void ShapePainter::Paint(Box box, const Shape& shape, const Color& color) {
    // A pressed button has been moved down as a whole; its lower edge is to stay where it was.
    const float sunk = shape.lip * kSinkIntoLip * _brush.pressed;
    // With a lip of 10, fully pressed, the bottom rises by 7 here and the face's bottom by the
    // other 3 below. The face thus keeps the height that it has when unpressed, where the two are
    // 0 and 10.
    box.min.y += sunk;
    const float radius = std::min(shape.radius, ShorterSide(box) / 2);
    // The shadow's outer contour has the largest radius, so the count is chosen for that one and
    // shared by every layer.
    _pointsPerCorner = 1 + SegmentsPerQuarter((radius + shape.shadow) * 0.5F / _halfPixel);

    const Color rim = WithOpacity(shape.outlineColor, color.a);
    const Contour edge{box, radius, rim, rim};
    // The face reaches one pixel under the outline, so that its own faded fringe is covered and no
    // gap shows between the two. An outline of 3 pixels insets the face by 2.
    Contour face = edge.Grown(-std::max(shape.outline - 2 * _halfPixel, 0.0F));
    face.top = Shade(color, shape.gradient);
    face.bottom = shape.bottomColor ? WithOpacity(*shape.bottomColor, color.a) : Shade(color, -shape.gradient);

    if (shape.shadow > 0) PaintShadow(edge, shape.shadow);
    if (shape.lip > 0) {
        Contour lip = face;
        lip.top = lip.bottom = Shade(color, kLipShade);
        // The strip is just high enough for its sides to run straight up to where the unpressed
        // face has its full width. With a lip of 10 and a radius of 8 it is 26 high and straight
        // up to 18, and its upper corners hide behind the face.
        lip.box.max.y = std::min(lip.box.max.y, lip.box.min.y + shape.lip + 2 * lip.radius);
        PaintSolid(lip);
        face.box.min.y += shape.lip - sunk;
    }
    if (shape.softness > 0) {
        PaintGlow(face, shape.softness);
    } else if (shape.thickness > 0) {
        PaintHollow(face, shape.thickness);
    } else {
        PaintSolid(face);
    }
    if (shape.gloss > 0) PaintGloss(face, shape.gloss * color.a);
    // Comes last, since it has to cover the fringe of the face.
    if (shape.outline > 0) PaintHollow(edge, shape.outline);
}

// Reads only the thickness from the shape. Each step around the circle adds one point on each of
// four rings: the inner fringe, the two edges of the solid part and the outer fringe.
void ShapePainter::PaintArc(const Box& box, const Shape& shape, const Color& color, float amount) {
    const float outer = ShorterSide(box) / 2;
    const float inner = shape.thickness > 0 ? outer - shape.thickness : 0;
    const Color clear = WithOpacity(color, 0);
    // A slice has no inner edge to smooth, so its innermost ring shrinks to the centre and keeps
    // the full colour.
    const std::array<std::pair<float, Color>, 4> rings{{{std::max(inner - _halfPixel, 0.0F), inner > 0 ? clear : color},
                                                        {inner + _halfPixel, color},
                                                        {outer - _halfPixel, color},
                                                        {outer + _halfPixel, clear}}};
    // Sine for x and cosine for y put 0 turns at the top and a quarter turn at the right.
    const auto pointAt = [&](float turns, float radius) {
        return box.Center() + radius * Vec2(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    };

    // Half a circle with a radius of 16 pixels gets 1 + 4 * 0.5 * 5 = 11 segments. The added one
    // keeps the division below valid when the amount is 0.
    const int segments = 1 + static_cast<int>(4 * amount * SegmentsPerQuarter(outer * 0.5F / _halfPixel));
    for (int step = 0; step <= segments; ++step) {
        for (size_t ring = 0; ring < rings.size(); ++ring) {
            const Vec2 point = pointAt(amount * step / segments, rings[ring].first);
            const uint32_t index = _batch.Add(_brush.VertexAt(point, _white, rings[ring].second));
            // With four points to a step, index - 4 is the same ring one step back and index - 5
            // the ring inside that.
            if (step > 0 && ring > 0) _batch.AddQuad(index, index - 1, index - 5, index - 4);
        }
    }
    if (inner <= 0) return;
    // Round caps: a box without size, grown by half the thickness, becomes a disc as wide as the
    // wall.
    for (const float end : {0.0F, amount}) {
        const Vec2 middle = pointAt(end, (inner + outer) / 2);
        Paint(Box{middle, middle}.Grown(shape.thickness / 2), {.radius = kFullyRound}, color);
    }
}

// Only a band is drawn, and its middle stays empty beneath the shape. A reach of 8 moves it down
// by 4 and lets it run from 4 inside to 8 outside, so its dark inner edge meets the bottom of the
// box exactly, and it shows 12 below but only 4 above.
void ShapePainter::PaintShadow(const Contour& edge, float reach) {
    const Color shadow{0, 0, 0, kShadowOpacity * edge.top.a};
    const Contour middle{edge.box.Moved({0, -reach / 2}), edge.radius, shadow, shadow};
    FillBetween(AddPoints(middle.Grown(-reach / 2)), AddPoints(middle.Grown(reach).Faded(0)));
}

// The shine fades from its top to the face's centre, or further down if its corners need the room.
// A pill 100 by 40 is inset by 4, which leaves a radius of 16 but a height of 16. The bottom is
// then lowered until the height is 32, or AddPoints would cut the radius to 8.
void ShapePainter::PaintGloss(const Contour& face, float opacity) {
    Contour gloss = face.Grown(-std::min(ShorterSide(face.box) * 0.1F, 14.0F));
    gloss.box.min.y = face.box.Center().y;
    gloss.top = {1, 1, 1, opacity};
    gloss.bottom = {1, 1, 1, 0};
    // Its lower corners have faded away, so the upper ones can keep the face's radius.
    gloss.box.min.y = std::min(gloss.box.min.y, gloss.box.max.y - 2 * gloss.radius);
    PaintSolid(gloss);
}

// Approximates a smooth curve with five bands. From the inside out their outer edges have
// opacities of about 0.90, 0.65, 0.35, 0.10 and 0. Each outer contour serves as the inner one of
// the next band.
void ShapePainter::PaintGlow(const Contour& edge, float softness) {
    const float depth = std::min(softness, ShorterSide(edge.box) / 2);
    uint32_t inner = AddPoints(edge.Grown(-depth));
    FillInside(inner);
    for (int step = kGlowSteps - 1; step >= 0; --step) {
        const float left = static_cast<float>(step) / kGlowSteps;
        const uint32_t outer = AddPoints(edge.Grown(-depth * left).Faded(left * left * (3 - 2 * left)));
        FillBetween(std::exchange(inner, outer), outer);
    }
}

void ShapePainter::PaintSolid(const Contour& edge) {
    // Upright square edges need no smoothing, so the box is filled exactly, without a fringe that
    // would reach past it.
    if (edge.radius == 0 && _brush.toScreen.IsUpright()) return FillInside(AddPoints(edge));
    const uint32_t inside = AddPoints(edge.Grown(-_halfPixel));
    FillInside(inside);
    FillBetween(inside, AddPoints(edge.Grown(_halfPixel).Faded(0)));
}

void ShapePainter::PaintHollow(const Contour& edge, float thickness) {
    thickness = std::max(thickness, 2 * _halfPixel);
    const uint32_t inner = AddPoints(edge.Grown(_halfPixel - thickness));
    const uint32_t outer = AddPoints(edge.Grown(-_halfPixel));
    FillBetween(AddPoints(edge.Grown(-_halfPixel - thickness).Faded(0)), inner);
    FillBetween(inner, outer);
    FillBetween(outer, AddPoints(edge.Grown(_halfPixel).Faded(0)));
}

// Adds the points counterclockwise from the right end of the upper right corner, and returns the
// index of the first. Every corner gets its full count even at a radius of 0, where its points
// coincide, so that contours always match.
uint32_t ShapePainter::AddPoints(const Contour& contour) {
    constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const float radius = std::min(contour.radius, ShorterSide(contour.box) / 2);
    const Box centers = contour.box.Grown(-radius);
    // The minimum keeps the colour's division valid for a box that has shrunk to no height.
    const float height = std::max(contour.box.Size().y, _halfPixel);
    const float step = kPi / 2 / static_cast<float>(std::max(_pointsPerCorner - 1, 1u));
    const Placement turn{{std::cos(step), std::sin(step)}, {-std::sin(step), std::cos(step)}};

    uint32_t last = 0;
    Vec2 cornerStart(radius, 0);
    for (const Vec2 corner : kCorners) {
        Vec2 spoke = cornerStart;
        for (uint32_t index = 0; index < _pointsPerCorner; ++index, spoke = turn.Turn(spoke)) {
            const Vec2 point = centers.PointAt(corner) + spoke;
            const Color color = Lerp(contour.bottom, contour.top, (point.y - contour.box.min.y) / height);
            last = _batch.Add(_brush.VertexAt(point, _white, color));
        }
        // An exact quarter turn, so rounding from the repeated small turns doesn't carry over into
        // the next corner.
        cornerStart = {-cornerStart.y, cornerStart.x};
    }
    // The points are consecutive: with 6 to a corner, a last index of 123 means that the first is
    // 100.
    return last + 1 - 4 * _pointsPerCorner;
}

// With 6 points to a corner, four fans of 4 triangles and three quads make 22 triangles, just what
// a polygon of 24 points needs. With one or two points to a corner the fans are empty.
void ShapePainter::FillInside(uint32_t points) {
    // A fan in each corner and an octagon between them keep the thin triangles short.
    const uint32_t count = _pointsPerCorner;
    for (uint32_t corner = points; corner < points + 4 * count; corner += count) {
        for (uint32_t index = corner + 2; index < corner + count; ++index) _batch.AddTriangle(corner, index - 1, index);
    }
    const auto first = [&](uint32_t corner) { return points + corner * count; };
    const auto last = [&](uint32_t corner) { return first(corner) + count - 1; };
    _batch.AddQuad(first(0), last(0), first(1), last(1));
    _batch.AddQuad(first(0), last(1), first(2), last(3));
    _batch.AddQuad(first(2), last(2), first(3), last(3));
}

void ShapePainter::FillBetween(uint32_t innerPoints, uint32_t outerPoints) {
    const uint32_t count = 4 * _pointsPerCorner;
    for (uint32_t index = 0; index < count; ++index) {
        // The remainder joins the last point to the first and so closes the ring.
        const uint32_t next = (index + 1) % count;
        _batch.AddQuad(innerPoints + index, outerPoints + index, outerPoints + next, innerPoints + next);
    }
}

}  // namespace korvalen::ui

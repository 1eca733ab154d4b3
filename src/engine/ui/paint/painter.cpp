/*
 * Turns shapes, pictures and text into triangles for one batch. Each paint first tells the batch
 * its texture and clip, then adds vertices made by the brush. Smaller shapes use a white texel of
 * the atlas page, so that they can share a texture with pictures and letters, and glyphs are
 * painted as sprites. Finish draws what has gathered.
 */
#include "engine/ui/paint/painter.h"

#include <cmath>
#include <numbers>

#include "engine/ui/paint/shape_painter.h"

namespace korvalen::ui {
namespace {

// Above this many pixels, sparing a shape the texture lookups is worth the draw call that it costs.
constexpr float kLargeShapeArea = 12000;

// The part of the unit square that a straight fill covers.
Vec2 FilledCorner(Fill fill) {
    // A clockwise fill gets here only when it is complete, and then covers the whole square.
    return fill.direction == Fill::Direction::Upward ? Vec2(1, fill.amount) : Vec2(fill.amount, 1);
}

// Where a ray from the middle of the unit square leaves it, clockwise from the top.
Vec2 RimOfSquareAt(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Dividing by the longer component puts the point on the edge: an eighth of a turn gives the
    // corner (1, 1).
    return Vec2(0.5F) + ray * 0.5F / std::max(std::abs(ray.x), std::abs(ray.y));
}

bool IsRadial(Fill fill) {
    return fill.direction == Fill::Direction::Clockwise && fill.amount < 1;
}

}  // namespace

void Painter::PaintShape(const Brush& brush, const Box& box, const Shape& shape, const Color& color, Fill fill) {
    if (box.IsEmpty() || fill.amount <= 0) return;
    const Sprite white = _atlas.White();
    const bool isLarge = box.Size().x * box.Size().y * std::abs(brush.toScreen.Area()) > kLargeShapeArea;
    const bool isOpaqueSlab = isLarge && shape.IsSlab() && color.a * brush.alpha >= 1 && brush.toScreen.IsUpright();
    _batch.Use({isLarge ? nullptr : white.texture, brush.clip, !isOpaqueSlab || IsRadial(fill)});

    ShapePainter painter(_batch, brush, white.coordinates.min);
    if (IsRadial(fill)) return painter.PaintArc(box, shape, color, fill.amount);
    painter.Paint({box.min, box.PointAt(FilledCorner(fill))}, shape, color);
}

Sprite Painter::PictureFor(const Brush& brush, const Box& box, std::string_view name) {
    const Vec2 pixels = box.Size() * brush.toScreen.Scale();
    return _atlas.Picture(name, {Atlas::RasterSize(pixels.x), Atlas::RasterSize(pixels.y)});
}

void Painter::PaintSprite(const Brush& brush, const Box& box, const Sprite& sprite, const Color& tint, Fill fill) {
    if (!sprite.texture || fill.amount <= 0) return;
    _batch.Use({sprite.texture, brush.clip});
    const auto add = [&](Vec2 fraction) {
        return _batch.Add(brush.VertexAt(box.PointAt(fraction), sprite.coordinates.PointAt(fraction), tint));
    };
    if (!IsRadial(fill)) {
        // Box and texture are cut at the same fraction, so that a partial fill crops the picture
        // and does not squeeze it.
        const Vec2 corner = FilledCorner(fill);
        return _batch.AddQuad(add({0, 0}), add({corner.x, 0}), add(corner), add({0, corner.y}));
    }
    // The square's corners lie at odd eighths of a turn, so steps of this size never cut one off.
    // A fill of 0.3 gives triangles that end at 0.125, 0.25 and 0.3.
    constexpr float kEighth = 0.125F;
    const uint32_t middle = add(Vec2(0.5F));
    for (float from = 0; from < fill.amount; from += kEighth) {
        _batch.AddTriangle(middle, add(RimOfSquareAt(from)), add(RimOfSquareAt(std::min(from + kEighth, fill.amount))));
    }
}

void Painter::PaintText(const Brush& brush, Vec2 corner, const TextLayout& layout, const TextStyle& style,
                        const Color& color) {
    Brush faded = brush;
    faded.alpha *= color.a;
    // Outlines lie under the letters, and would show through them and muddy a fade if they faded no faster.
    Brush under = faded;
    // At half opacity, the outlines and shadows are drawn at a quarter.
    under.alpha *= under.alpha;

    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Vec2 drop(0, style.shadow * glyph.character.size);
        if (style.shadow > 0) PaintGlyph(under, corner - drop, glyph, style.outline, style.outlineColor);
        if (style.outline > 0) PaintGlyph(under, corner, glyph, style.outline, style.outlineColor);
    }
    // The letters come in a second pass, so that no neighbour's outline or shadow covers them.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The text's own alpha is already in the brush and must not count twice.
        PaintGlyph(faded, corner, glyph, 0, glyph.character.color.value_or(color.WithAlpha(1)));
    }
}

void Painter::Finish(Vec2 screenSize) {
    // The batch may still refer to textures that Trim destroys, so it is flushed first.
    _batch.Flush(screenSize);
    _atlas.Trim();
}

void Painter::PaintGlyph(const Brush& brush, Vec2 corner, const PlacedGlyph& glyph, float outline, const Color& color) {
    const StyledCharacter& character = glyph.character;
    const int size = Atlas::RasterSize(character.size * brush.toScreen.Scale());
    const auto stroke = static_cast<int>(std::ceil(outline * static_cast<float>(size)));
    const Sprite& sprite = _atlas.Glyph(character.code, character.weight, size, stroke);
    // Scales the raster back to the letter's own size: 20 units rasterised at 32 give 0.625 units
    // per texel, so a change of raster size does not change the letter's size.
    const float unitsPerTexel = character.size / static_cast<float>(size);
    const Box box{sprite.pixels.min * unitsPerTexel, sprite.pixels.max * unitsPerTexel};
    PaintSprite(brush, box.Moved(corner + glyph.pen), sprite, color);
}

}  // namespace korvalen::ui

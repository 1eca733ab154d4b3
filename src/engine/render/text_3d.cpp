/*
 * Paints a text into a bitmap once and shows it each frame as a sprite that faces the camera.
 * Submit makes the texture when there is none, and SetText drops it when the words change. The
 * queue's top batch only borrows the texture, so it must last until that batch is flushed.
 */
#include "engine/render/text_3d.h"

#include <algorithm>

#include "engine/gpu/texture.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace korvalen {
namespace {

// In pixels of the picture.
constexpr int kTextSize = 40;
constexpr int kOutline = 5;
constexpr float kWidest = 14 * kTextSize;
constexpr float kHeight = 1.6F * kTextSize;

constexpr Pixel kOutlineInk{10, 16, 40, 255};
constexpr Pixel kLetterInk{255, 255, 255, 255};

void Stamp(Bitmap& picture, const GlyphBitmap& glyph, Vec2 pen, Pixel ink) {
    const int left = static_cast<int>(pen.x) + glyph.left;
    // The pen is measured from the bottom and rows from the top: in a picture 64 high, a pen at 20
    // and a glyph top of 30 give row 14.
    const int top = picture.size.height - static_cast<int>(pen.y) - glyph.top;
    // The limits of both loops clip the glyph to the picture, so nothing is written outside it.
    for (int y = std::max(-top, 0); y < std::min(glyph.height, picture.size.height - top); ++y) {
        for (int x = std::max(-left, 0); x < std::min(glyph.width, picture.size.width - left); ++x) {
            const int coverage = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
            // A coverage of 51 is a fifth of the way, so 100 under 200 becomes 120.
            const auto over = [&](uint8_t under, uint8_t added) {
                return static_cast<uint8_t>(under + (added - under) * coverage / 255);
            };
            Pixel& pixel = picture.At(left + x, top + y);
            pixel = {over(pixel.r, ink.r), over(pixel.g, ink.g), over(pixel.b, ink.b), over(pixel.a, ink.a)};
        }
    }
}

Bitmap Lettered(Fonts& fonts, const std::string& text) {
    const TextStyle style{
        .size = kTextSize, .weight = FontWeight::Black, .horizontal = Align::Start, .hasEllipsis = true};
    const TextLayout layout = LayOutText(fonts, text, style, {kWidest, kHeight});
    // Leaves 10 pixels at either end for the outlines of the first and last letters.
    const Vec2 margin(2 * kOutline, 0);
    Bitmap picture({static_cast<int>(layout.size.x + 2 * margin.x), static_cast<int>(kHeight)});
    // All outlines go down before any letter, or one glyph's outline would cover its neighbour.
    for (const auto& [outline, ink] : {std::pair{kOutline, kOutlineInk}, {0, kLetterInk}}) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            Stamp(picture, fonts.Rasterize(glyph.character.code, style.weight, kTextSize, outline), glyph.pen + margin,
                  ink);
        }
    }
    return picture;
}

}  // namespace

Text3D::Text3D(std::string text) : _text(std::move(text)) {}
Text3D::~Text3D() = default;

void Text3D::SetText(std::string text) {
    if (text != _text) _picture.reset();
    _text = std::move(text);
}

void Text3D::Submit(RenderQueue& queue) {
    const View& view = queue.view;
    const float distance = glm::dot(Object().Position() - view.position, view.Forward());
    if (_text.empty() || distance <= 0) return;
    if (!_picture) _picture = std::make_unique<Texture>(Lettered(queue.fonts, _text));

    const float screenHeight = 2 * view.HalfHeightAt(distance);
    // Where the view is 10 high, the default limits are 0.21 and 0.34, so a size of 0.8 shows as
    // 0.34.
    const float shownSize =
        std::clamp(size * Object().Scale().y, smallestOnScreen * screenHeight, largestOnScreen * screenHeight);
    // Half extents, as AddSprite expects. Moving the centre up by half.y rests the lower edge on
    // the object's position.
    const Vec2 half = Vec2(_picture->Size().width, _picture->Size().height) * (shownSize / kTextSize / 2);
    queue.onTop.AddSprite(Object().Position() + view.Up() * half.y, view.Right() * half.x, view.Up() * half.y,
                          SpriteBatch::Pack(color), _picture.get());
}

}  // namespace korvalen

/*
 * Draws one of three contents, tested in the order shape, texture, named picture. Both other
 * setters go through SetPicture, which clears the shape flag and the texture, so the content set
 * last wins.
 */
#include "engine/ui/widgets/image.h"

#include "engine/ui/paint/painter.h"

namespace korvalen::ui {
namespace {

Sprite WholeOf(const Texture& texture, Image::Rows rows) {
    // The two boxes differ only in their vertical ends, which turns the texture over for rows that
    // run from the top.
    const Box coordinates = rows == Image::Rows::FromTop ? Box{{0, 1}, {1, 0}} : Box{{0, 0}, {1, 1}};
    return {&texture, coordinates, {Vec2(0), Vec2(texture.Size().width, texture.Size().height)}};
}

Box LargestInside(const Box& box, Vec2 proportions) {
    const Vec2 scales = box.Size() / proportions;
    // The smaller scale fits both sides: proportions of 50 by 50 in a box of 200 by 100 give
    // scales of 4 and 2, and so a centred 100 by 100.
    const Vec2 half = proportions * std::min(scales.x, scales.y) * 0.5F;
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

void Image::SetShape(const Shape& shape) {
    // This has to come first, as it resets _isShape.
    SetPicture("");
    _isShape = true;
    _shape = shape;
}

void Image::SetPicture(std::string name) {
    _isShape = false;
    _picture = std::move(name);
    _texture = nullptr;
}

void Image::SetTexture(std::shared_ptr<const Texture> texture, Rows rows) {
    SetPicture("");
    _texture = std::move(texture);
    _rows = rows;
}

void Image::Paint(Painter& painter, const Brush& brush, const Box& box) const {
    if (Alpha() <= 0 || box.IsEmpty()) return;
    if (_isShape) return painter.PaintShape(brush, box, _shape, GetColor(), _fill);
    if (!_texture && _picture.empty()) return;

    const Sprite sprite = _texture ? WholeOf(*_texture, _rows) : painter.PictureFor(brush, box, _picture);
    if (!sprite.texture) return;
    const Box shown = _scaling == Scaling::Fit ? LargestInside(box, sprite.pixels.Size()) : box;
    painter.PaintSprite(brush, shown, sprite, GetColor(), _fill);
}

}  // namespace korvalen::ui

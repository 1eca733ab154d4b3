/*
 * Measures, lays out and paints a text, and keeps the last width, height and layout so that steady
 * frames do no text work. The const queries fill these caches on demand, and a change of text or
 * style drops all three together. The height and the layout also depend on the room given, so they
 * are made again when that changes.
 */
#include "engine/ui/widgets/text.h"

#include <limits>

#include "base/utf8.h"
#include "engine/scene/scene.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_system.h"

namespace korvalen::ui {
namespace {

// A box that only moves still changes its size in the last bits.
constexpr float kSameSize = 0.005F;

}  // namespace

void Text::SetText(std::string_view text) {
    // Setting the same text in every frame thus costs only a comparison and keeps the layout.
    if (text == _text) return;
    _text = text;
    ForgetLayout();
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : StyleCharacters(_text, _style)) codes += character.code;
    return utf8::Encode(codes);
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    ForgetLayout();
}

float Text::WidthOf(std::string_view text) const {
    // An endless width gives the text no reason to wrap.
    return Measure(text, std::numeric_limits<float>::infinity()).x;
}

float Text::ContentWidth() const {
    if (!_width) _width = WidthOf(_text);
    return *_width;
}

float Text::ContentHeight(float width) const {
    // Only the latest width is remembered: after 300, a question about 300.004 reuses the height,
    // while 310 replaces it.
    if (!_height || std::abs(_height->first - width) > kSameSize) _height.emplace(width, Measure(_text, width).y);
    return _height->second;
}

void Text::Paint(Painter& painter, const Brush& brush, const Box& box) const {
    if (_text.empty() || Alpha() <= 0) return;
    if (!_layout || glm::distance(_layout->first, box.Size()) > kSameSize) {
        Fonts& fonts = GetScene().Services().Get<UiSystem>().GetFonts();
        _layout.emplace(box.Size(), LayOutText(fonts, _text, _style, box.Size()));
    }
    // The layout was made from the size alone and is placed by the box's corner, so a box that
    // only moves keeps it.
    painter.PaintText(brush, box.min, _layout->second, _style, GetColor());
}

Vec2 Text::Measure(std::string_view text, float width) const {
    const UiSystem* system = GetScene().Services().Find<UiSystem>();
    return system ? MeasureText(system->GetFonts(), text, _style, width) : Vec2(0);
}

void Text::ForgetLayout() {
    _width.reset();
    _height.reset();
    _layout.reset();
}

}  // namespace korvalen::ui

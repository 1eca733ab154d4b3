#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/widgets/graphic.h"

namespace korvalen::ui {

// A UTF-8 text in its object's rectangle. It is literal unless its style is rich.
class Text final : public Graphic {
public:
    explicit Text(std::string text = "", const TextStyle& style = {}) : _text(std::move(text)), _style(style) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    std::string PlainText() const;  // without tags

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    // The room that a text would take on one line in this one's style.
    float WidthOf(std::string_view text) const;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(Painter& painter, const Brush& brush, const Box& box) const override;

private:
    // The last answer to a question about the text, with the room that it was asked about.
    template <class Room, class Answer>
    using Cached = std::optional<std::pair<Room, Answer>>;

    Vec2 Measure(std::string_view text, float width) const;
    void ForgetLayout();

    std::string _text;
    TextStyle _style;
    mutable std::optional<float> _width;
    mutable Cached<float, float> _height;
    mutable Cached<Vec2, TextLayout> _layout;
};

}  // namespace korvalen::ui

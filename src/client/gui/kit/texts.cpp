/*
 * Makes the three kinds of text through one helper. Label, Heading and Paragraph pass a style
 * holding just what sets them apart, and AddText then writes the shared fields over it, so a value
 * given there for size or alignment would be lost.
 */
#include "client/gui/kit/texts.h"

namespace korvalen::kit {
namespace {

Widget<ui::Text> AddText(SceneObject& parent, std::string name, std::string text, const TextLook& look,
                         TextStyle style) {
    // In rich text, a size of 16 is the text's own.
    constexpr float kPointsInOwnSize = 16;
    style.size = look.size;
    style.horizontal = look.align;
    style.isRich = look.isRich;
    // At a size of 54 a point is 3.375 units, so rich text that asks for 32 comes out twice as
    // tall as its surroundings.
    style.pointSize = look.size / kPointsInOwnSize;
    style.outlineColor = theme::kInk;
    // Text may shrink to 60%, from 54 to 32.4 for instance, before the ellipsis cuts it.
    style.smallestScale = 0.6F;
    style.hasEllipsis = true;

    const Widget widget = Group(parent, std::move(name)).With<ui::Text>(std::move(text), style);
    widget->SetColor(look.color);
    return widget;
}

}  // namespace

Widget<ui::Text> Label(SceneObject& parent, std::string name, std::string text, const TextLook& look) {
    return AddText(parent, std::move(name), std::move(text), look, {});
}

Widget<ui::Text> Heading(SceneObject& parent, std::string name, std::string text, const TextLook& look) {
    return AddText(parent, std::move(name), std::move(text), look,
                   {.weight = FontWeight::Black, .outline = 0.085F, .shadow = 0.06F});
}

Widget<ui::Text> Paragraph(SceneObject& parent, std::string name, std::string text, const TextLook& look) {
    return AddText(parent, std::move(name), std::move(text), look, {.wraps = true});
}

}  // namespace korvalen::kit

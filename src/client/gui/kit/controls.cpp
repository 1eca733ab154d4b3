/*
 * Builds what a player presses, picks from or types into, along with the pills and discs that show
 * numbers. Button paints a face, arranges icon and caption in it in one of three ways and adds the
 * ui::Button last; close buttons and tabs start from that result and then override its size or
 * shape. Tappable skips the face and makes an existing widget clickable. Dropdown only builds the
 * closed face and hands its component ListOptions, which fills a canvas with the choices.
 */
#include "client/gui/kit/controls.h"

#include "client/gui/kit/containers.h"
#include "client/gui/kit/pictures.h"
#include "client/gui/kit/texts.h"
#include "engine/ui/canvas_group.h"

namespace korvalen::kit {
namespace {

// Depth of the lip along a face's bottom. Button adds it to the bottom padding or inset, so that
// content is centred on the part above the lip.
constexpr float kLip = 12;
constexpr float kFieldHeight = 112;

void ListOptions(ui::Dropdown& dropdown, SceneObject& canvas) {
    constexpr float kRowHeight = 104;
    constexpr float kTallestList = 1000;
    Dimmer(canvas);

    // Each row counts with one gap: 5 options take 116 * 5 = 580, while 9 would take 1044, so the
    // area stops at 1000 and the rest is reached by scrolling.
    const float height = std::min(kTallestList, (kRowHeight + kLip) * static_cast<float>(dropdown.Options().size()));
    SceneObject& list = ScrollArea(PopupPanel(canvas, 1000), "").Height(height)->Content().Object();
    Column(list, {.spacing = kLip});
    for (int index = 0; const std::string& option : dropdown.Options()) {
        const Widget row =
            RaisedPanel(list, option, index == dropdown.Value() ? theme::kNeutral : theme::kRaised).Height(kRowHeight);
        Label(row, "", option);
        // The index moves on here, inside the capture, so the comparison that colours the row must
        // come before it. Each row keeps its own number by value, but refers to the dropdown
        // itself.
        Tappable(row, dropdown.Guard([&dropdown, chosen = index++] { dropdown.Choose(chosen); }));
    }
}

}  // namespace

ui::Shape ButtonShape(float radius) {
    return {
        .radius = radius, .gradient = 0.22F, .lip = kLip, .gloss = 0.14F, .outline = 6, .outlineColor = theme::kInk};
}

Widget<ui::Button> Button(SceneObject& parent, std::string name, const ButtonLook& look) {
    // The face follows from the text size: 62 gives a height of 142.6 and, unless it is round,
    // corners of 35.65.
    const float height = look.textSize * 2.3F;
    const Widget face =
        Patch(parent, std::move(name), look.color, ButtonShape(look.isRound ? ui::kFullyRound : height / 4));
    // An icon without a caption makes a square face. This is tested first, so hasIconAbove changes
    // nothing for such a button.
    if (look.caption.empty() && !look.icon.empty()) {
        // The icon keeps its share of the face at any size.
        ui::Rect& icon = Icon(face, look.icon).Inset({0, 0, 0, kLip}).GetRect();
        // The anchors leave the icon 68% of the face each way, and the inset then takes off the
        // lip. Being anchored, it follows any later Size, and the face has no layout.
        icon.anchorMin = Vec2(0.16F);
        icon.anchorMax = Vec2(0.84F);
        return face.Size(height).With<ui::Button>();
    }

    const float side = look.textSize * 0.45F;
    if (look.hasIconAbove) {
        Column(face, {.spacing = 0, .padding = {side / 2, 0, side / 2, kLip * 2}});
        Icon(face, look.icon).Size(look.textSize * 1.5F);
        Heading(face, "", look.caption, {look.textSize}).Height(look.textSize * 1.2F);
        // Narrower and taller than the usual face: a text size of 62 gives 248 by 223.2 instead of
        // 434 by 142.6.
        return face.Size(look.textSize * 4, height + look.textSize * 1.3F).With<ui::Button>();
    }
    Row(face, {.spacing = side / 2, .padding = {side, 0, side, kLip}});
    if (!look.icon.empty()) Icon(face, look.icon).Size(look.textSize * 1.3F);
    const Widget caption = Heading(face, "", look.caption, {look.textSize});
    // Beside an icon the caption is only as wide as its text, so that the row centres the two as a
    // pair.
    if (!look.icon.empty()) caption.FitWidth();
    return face.Size(look.textSize * 7, height).With<ui::Button>();
}

Widget<ui::Button> Button(SceneObject& parent, std::string name, const ButtonLook& look,
                          std::function<void()> onClick) {
    const Widget button = Button(parent, std::move(name), look);
    button->onClick.Subscribe(*button, std::move(onClick));
    return button;
}

Widget<ui::Button> Tappable(SceneObject& widget, std::function<void()> onClick) {
    const Widget button = AsWidget(widget).With<ui::Button>();
    button->onClick.Subscribe(*button, std::move(onClick));
    return button;
}

Widget<ui::Button> CloseButton(SceneObject& panel, std::string name, std::function<void()> onClick) {
    // Size replaces what Button worked out from its text size, and IgnoreLayout keeps the cross
    // out of the panel's column.
    return Button(panel, std::move(name), {.icon = "close", .color = theme::kCancel, .isRound = true},
                  std::move(onClick))
        .At(kTopRight, {30, 30})
        .Size(124)
        .IgnoreLayout();
}

Widget<ui::Button> Tab(SceneObject& parent, std::string name, const ButtonLook& look, std::function<void()> onClick) {
    const Widget tab = Button(parent, std::move(name), look, std::move(onClick)).Inset(0);
    tab->GetImage().SetShape({.radius = 30, .gradient = 0.22F, .gloss = 0.12F});
    // The shape set above has no lip, so the room that Button left for one is given back. A tab
    // with only an icon has no layout, hence the check.
    if (ui::Layout* row = tab.Object().Get<ui::Layout>()) row->padding.bottom = 0;
    return tab;
}

Widget<ui::Layout> TabStrip(SceneObject& parent, std::string name) {
    return Row(Well(parent, std::move(name)).Height(132), {.spacing = 10, .padding = AllRound(10)});
}

Widget<ui::InputField> TextField(SceneObject& parent, std::string name, std::string placeholder) {
    const Widget box =
        Patch(parent, std::move(name), theme::kInk, {.radius = 28, .outline = 4, .outlineColor = theme::kNeutral});
    // The typed text is as wide as its content and may outgrow the box; the mask cuts it off at
    // the inner edge.
    const Widget window = Group(box).Inset({28, 6, 28, 6}).With<ui::Mask>();
    const Widget hint =
        Label(window, "", std::move(placeholder), {.align = Align::Start, .color = theme::kMutedText.WithAlpha(0.6F)});
    const Widget text = Label(window, "", "", {.align = Align::Start}).At(kLeft).FitWidth().Height(80);
    // A child of the text, so it moves along when the text does.
    const Widget caret = Patch(text, "", theme::kMain).At(kLeft).Size(5, 64);
    return box.Height(kFieldHeight).With<ui::InputField>(*text, *hint, *caret);
}

Widget<ui::Dropdown> Dropdown(SceneObject& parent, std::string name) {
    const Widget face = RaisedPanel(parent, std::move(name)).Height(kFieldHeight);
    // The right inset of 100 keeps long text off the arrow, which is 60 wide.
    Label(face, "", "", {.align = Align::Start}).Inset({32, 0, 100, 8});
    Icon(face, "down").At(kRightSide, {-24, 4}).Size(60);
    return face.With<ui::Dropdown>(ListOptions);
}

Widget<ui::Text> Counter(SceneObject& parent, std::string name, std::string_view icon) {
    const Widget pill = Patch(parent, "", theme::kInk.WithAlpha(0.7F), {.radius = ui::kFullyRound}).Size(320, 88);
    // The icon stands on a disc, so that whatever is behind the bar never shows through the icon's gaps.
    const Widget disc =
        Patch(pill, "", theme::kPanel, {.radius = ui::kFullyRound, .outline = 5, .outlineColor = theme::kInk})
            .At(kLeft, {-24, 0})
            .Size(108);
    // At 116 the icon is a little larger than its disc of 108, so it overlaps the rim.
    Icon(disc, icon).At(kCenter, {0, 2}).Size(116);
    return {pill, *Heading(pill, std::move(name), "0", {56}).Inset({96, 0, 28, 0})};
}

Widget<ui::Text> Badge(SceneObject& parent, std::string name) {
    const Widget disc = Patch(parent, "", theme::kCancel,
                              {.radius = ui::kFullyRound, .gradient = 0.2F, .outline = 5, .outlineColor = kWhite});
    // Out of the layout, so a badge on a row or a column does not push its other children aside.
    return {disc.At(kTopRight, {14, 14}).Size(72).IgnoreLayout(), *Heading(disc, std::move(name), "", {42}).Inset(6)};
}

}  // namespace korvalen::kit

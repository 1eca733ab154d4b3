/*
 * Builds the tray of emote buttons and slides it between its open and its hidden height. A tap on
 * a picture closes the tray and then raises the picture's index, while the corner button toggles
 * it. Both end in Slide, which alone changes the open flag.
 */
#include "client/gui/match/emote_panel.h"

#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr float kHiddenHeight = -650;
constexpr float kSlideSeconds = 0.3F;

}  // namespace

EmotePanel& EmotePanel::Build(SceneObject& parent, const std::vector<std::string>& emojiSprites) {
    const Widget root = Group(parent, "emotes");
    EmotePanel& panel = *root.With<EmotePanel>();
    Button(root, "emojis_Button", {.icon = "emote", .color = theme::kRaised, .isRound = true},
           [&panel] { panel.OnEmojisTabButtonPressed(); })
        .At(kTopRight, Vec2(-theme::kMargin))
        .Size(150);

    const Widget tray = Panel(root, "emojis_Panel").At(kBottom, {0, 36}).Size(1010, 200).BlockPointer();
    Row(tray, {.spacing = 14, .padding = {0, 0, 0, 10}});
    for (int id = 0; id < static_cast<int>(emojiSprites.size()); ++id) {
        Tappable(Picture(tray, fmt::format("emojiButton_{}", id), emojiSprites[id]).Size(146), [&panel, id] {
            panel.CloseEmojiPanel();
            panel.onEmoteChosen.Raise(id);
        });
    }
    panel._emojis_Panel = tray;
    // The tray starts where a closed one rests, in step with the flag's initial false, so the
    // first opening slides it up from there.
    tray.Object().SetLocalPosition({0, kHiddenHeight, 0});
    return panel;
}

void EmotePanel::Slide(bool isOpen) {
    // The exchange stores the new state and returns the old one, so asking for the state already
    // set starts no second slide.
    if (std::exchange(_isEmojiPanelOpen, isOpen) == isOpen) return;
    // A slide still under way is stopped first, or two tweens would drive the same height.
    GetScene().GetTweens().Kill(*_emojis_Panel);
    tween::MoveLocalY(*_emojis_Panel, isOpen ? 0 : kHiddenHeight, kSlideSeconds);
}

}  // namespace korvalen

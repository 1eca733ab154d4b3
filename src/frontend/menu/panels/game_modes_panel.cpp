/*
 * Shows three cards, for one, two and three players a side, and reports the number on the card
 * that is tapped. A tap only calls onChosen: it neither moves the tick nor closes the panel. The
 * ticks are brought up to date from the settings manager as the panel is enabled.
 */
#include "frontend/menu/panels/game_modes_panel.h"

#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/menu/panels/overlay.h"

namespace korvalen {

using namespace kit;

namespace {

// A little pitch with two teams lined up.
void DrawLineUp(SceneObject& card, int playerCount) {
    // The bottom inset of 190 leaves room for the card's heading, which takes 160 + 26 = 186.
    const Widget pitch =
        Patch(card, "", Color::Rgb(0x52B944), {.radius = 28, .gradient = 0.12F, .outline = 7, .outlineColor = kWhite})
            .Inset({32, 32, 32, 190});
    Patch(pitch, "", kWhite).Width(6);
    Icon(pitch, "ball").Size(96);
    for (const auto& [side, color] : {std::pair(kLeft, theme::kHomeTeam), std::pair(kRightSide, theme::kAwayTeam)}) {
        const Widget team = Column(Group(pitch).At(side).Size(210, 380), {.spacing = 26});
        // Three cars fill 3 * 82 + 2 * 26 = 298 of the column's 380.
        for (int car = 0; car < playerCount; ++car) {
            const Widget body =
                Patch(team, "", color, {.radius = 26, .gradient = 0.25F, .outline = 6, .outlineColor = theme::kInk})
                    .Size(130, 82);
            // Shifted by 8 away from the middle line, so that the two teams face each other.
            Patch(body, "", theme::kPanel, {.radius = 14}).At(kCenter, {side == kLeft ? -8 : 8, 0}).Size(60, 52);
        }
    }
}

}  // namespace

GameModesPanel& GameModesPanel::Build(SceneObject& parent, const std::function<void(int)>& onChosen) {
    const auto [root, content] = Overlay::Build(parent, "gameModes", "Game modes", 2060);
    auto& panel = root.Add<GameModesPanel>();
    const Widget cards = Row(Group(content), {.spacing = 40}).Height(660);
    for (int count = 1; Handle<SceneObject> & tick : panel._ticks) {
        const Widget card = Patch(cards, fmt::format("mode{}_Button", count), theme::kNeutral, ButtonShape(48));
        DrawLineUp(card, count);
        Heading(card, "", fmt::format("{0} vs {0}", count), {theme::kTitleText}).AlongBottom(160, 26);
        tick = Patch(card, "", theme::kConfirm, ButtonShape(ui::kFullyRound)).At(kTopRight, {20, 20}).Size(130);
        Icon(*tick, "check").Inset({24, 18, 24, 30});
        // The count is copied into the callback and only then raised, so this must stay its last
        // use in the loop: the first card reports 1.
        Tappable(card, [onChosen, chosen = count++] { onChosen(chosen); });
    }
    return panel;
}

void GameModesPanel::OnEnable() {
    // At most one tick shows. A teamCount outside 1 to 3 leaves all of them hidden.
    for (int count = 1; const Handle<SceneObject>& tick : _ticks)
        tick->SetActive(count++ == OrvoSettingsManager::Instance()->teamCount);
}

}  // namespace korvalen

/*
 * Shows the global leaderboard, with the player's own standing in separate rows, and scrolls the
 * list to the player when the pinned row is pressed. ShowGlobalLeaderboard remembers which row is
 * the player's, and RePositionGlobalLeaderBoardPosition works out the scroll offset from that
 * row's position.
 */
#include "frontend/social/panels/league_tab.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "frontend/social/rows/league_player_row.h"
#include "frontend/social/rows/row_list.h"
#include "services/backend/backend_manager.h"

namespace korvalen {
namespace {

// How far below the list's top edge the player's row is brought.
constexpr float kOwnRowDepth = 461;

// Swells the button by a tenth and back within 0.22 seconds. It takes no presses meanwhile, so the
// caller, which reads the scale at each press, does not pick up a swollen one.
void OnClickButtonAnimation(ui::Button& button, float defaultScale) {
    button.SetInteractable(false);
    button.GetScene()
        .GetTweens()
        .NewSequence(button)
        .Append(tween::Scale(button.Object(), defaultScale * 1.1F, 0.1F).SetEase(Ease::Linear))
        .Append(tween::Scale(button.Object(), defaultScale, 0.12F).SetEase(Ease::Linear))
        .OnComplete([&button] { button.SetInteractable(true); });
}

}  // namespace

void LeagueTab::ShowGlobalLeaderboard(const std::vector<RankedPlayer>& rows) {
    SceneObject& content = _globalLeague_viewPort->Content().Object();
    FillList(content, rows, &LeaguePlayerRow::SetLeaguePlayerRow);
    const auto own = std::ranges::find_if(rows, &RankedPlayer::isPlayer);
    // The rows are children of the content in the order of the entries, so the index carries over:
    // the third entry is Child(2).
    if (own != rows.end()) _myRow = content.Child(static_cast<size_t>(own - rows.begin()));
}

void LeagueTab::ShowPinnedPlayerRow(const RankedPlayer& row) {
    _globalLeagueStaticPlayerRow->SetLeaguePlayerRow(row);
    _myLeagueRow->SetLeaguePlayerRow(row);
    // A rank of 0 or less means that the player has none yet.
    _standingText->SetText(row.rank > 0 ? fmt::format("You are number {}", row.rank) : "Win matches to earn a rank");
}

void LeagueTab::OnGlobalLeagueButtonPressed() {
    _tabs.Choose(*_globalLeague_Panel);
    // The panel shows at once with the rows it has, and the leaderboard is requested anew at each
    // press.
    BackendManager::Instance()->GetGlobalLeaderboard();
}

void LeagueTab::OnStaticPlayerRowButtonPressed() {
    ui::Button& button = *_globalLeagueStaticPlayerButton;
    OnClickButtonAnimation(button, button.Object().LocalScale().x);
    RePositionGlobalLeaderBoardPosition();
}

// Positions run downwards as negative y. A row at -1200 gives 1200 - 461 = 739, and one at -300
// gives -161, which is clamped to 0. Without a row of the player's, the list goes to offset 461,
// or to its end if that comes sooner.
void LeagueTab::RePositionGlobalLeaderBoardPosition() {
    ui::ScrollView& list = *_globalLeague_viewPort;
    // A row near either end stays in view only if the list stops at that end.
    const float wanted = _myRow ? -ui::RectOf(*_myRow).AnchoredPosition().y - kOwnRowDepth : kOwnRowDepth;
    GetScene()
        .GetTweens()
        .FromTo(list, list.Offset(), std::clamp(wanted, 0.0F, list.MaxOffset()), 0.2F,
                [&list](float offset) { list.ScrollTo(std::round(offset)); })
        .SetEase(Ease::OutCirc);
}

}  // namespace korvalen

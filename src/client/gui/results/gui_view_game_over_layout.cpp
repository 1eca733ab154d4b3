/*
 * Builds the results screen as a dimmed column of title, two team panels, reward cards and
 * buttons, with the rating popup as a separate layer. Texts, colours and rows stay blank here,
 * since OnOpen fills them each time from the result. The buttons call straight back into the view.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/results/gui_view_game_over.h"
#include "client/gui/results/reward_display.h"

namespace korvalen {

using namespace kit;

void GUIViewGameOver::BuildLayout() {
    const Widget column = Column(Dimmer(Object()), {.spacing = 36});
    _matchTitle_Text = Heading(column, "matchTitle_Text", "", {210}).Size(1200, 250).With<PopIn>();

    const Widget teams = Row(Group(column), {.spacing = 48, .vertical = Align::Start}).FitHeight();
    // The order matters: ShowTeam pairs these entries with the teams by index.
    _sides = {BuildSide(teams, "home"), BuildSide(teams, "away")};

    const Widget rewards = Row(Group(column), {.spacing = 48}).FitHeight();
    // The delays stagger the entrance: the team panels come at 0.15, coins at 0.5 and the chest at
    // 0.7.
    _coinDisplay = RewardDisplay::Build(rewards, "coinDisplay", 0.5F);
    _chestDisplay = RewardDisplay::Build(rewards, "chestDisplay", 0.7F);

    const Widget buttons = Row(Group(column), {.spacing = 48}).Height(170);
    Button(buttons, "exit_Button", {.caption = "Home", .icon = "home"}, [this] { OnExitButtonClicked(); });
    _rematchButton =
        Button(buttons, "_rematchButton", {.caption = "Rematch", .icon = "rematch", .color = theme::kMain}, [this] {
            OnRematchButtonClicked();
        }).Width(680);
    BuildRateUsPanel();
}

void GUIViewGameOver::BuildRateUsPanel() {
    // Starts hidden; ShowRewards decides at each opening whether it appears, and either answer
    // hides it.
    _rateUsPanel = Dimmer(Object(), "rateUsPanel").Hidden();
    const Widget panel = PopupPanel(*_rateUsPanel, 1240);
    const Widget stars = Row(Group(panel), {.spacing = 10}).Height(170);
    // The stars pop in one after another, at 0.15, 0.23, 0.31, 0.39 and 0.47.
    for (int star = 0; star < 5; ++star)
        Icon(stars, "star").Size(160).With<PopIn>(0.15F + 0.08F * static_cast<float>(star));
    Heading(panel, "", "Enjoying Korvalen?").Height(100);

    const Widget answers = Row(Group(panel), {.spacing = 48}).Height(160);
    Button(answers, "rateUsClose_Button", {.caption = "No thanks"}, [this] { CloseRateUsPanel(); });
    Button(answers, "rateUsOk_Button", {.caption = "Rate it", .color = theme::kConfirm},
           [this] { OnRateUsOkButtonPressed(); });
}

GUIViewGameOver::Side GUIViewGameOver::BuildSide(SceneObject& parent, const std::string& prefix) {
    const Widget panel = Column(Panel(parent).Width(860).FitHeight().With<PopIn>(0.15F), {.padding = {32, 32, 32, 42}});
    // Must remain a direct child of the panel, because ShowTeam hides the side through this
    // widget's parent.
    const Widget score = Patch(panel, prefix + "ScorePanel", kWhite, ButtonShape()).Size(280, 200);
    // The goalers' column starts empty and fits its height to the rows that ShowTeam adds.
    return {.scorePanel = score,
            .scores_Text = Heading(score, prefix + "Scores_Text", "", {150}).Inset({0, 0, 0, 12}),
            .goalers_Panel = Column(Group(panel, prefix + "Goalers_Panel"), {.spacing = 14}).FitHeight()};
}

}  // namespace korvalen

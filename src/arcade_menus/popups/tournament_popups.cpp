// The tournament's part of ProgressionPopups: its canvas, the bonus for winning the final and the second chance.

#include <fmt/format.h>

#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/popups/progression_popups.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

// Joins the coin's tween, built paused, to the restart in OpenTournamentRewardPopUp; both have to
// use this same id.
constexpr char kRewardTween[] = "tournament_reward_pop";

// A rounded plate with an icon and a text, for the timer and the reward.
Widget<ui::Text> InfoPill(SceneObject& parent, std::string name, std::string_view icon, bool isRich) {
    // Only the text is returned, as that is what changes later. The left inset of 112 clears the
    // icon, which ends at 18 + 80 = 98. With isRich, color tags in the text are read as markup.
    const Widget pill = Patch(parent, "", theme::kInk, {.radius = ui::kFullyRound}).Width(470);
    Icon(pill, icon).At(kLeft, {18, 0}).Size(80);
    return Heading(pill, std::move(name), "", {52, Align::Start, kWhite, isRich}).Inset({112, 12, 24, 12});
}

// The widgets that change are stored in the menu passed in, whose handles are public. The OK
// button closes the popup through MenuManager.
void BuildRewardPopUp(ProgressionPopups& menu, SceneObject& canvas) {
    menu.tournamentRewardPopUp = ClosedCanvas(canvas, "tournamentRewardPopUp");
    const Widget dim = Dimmer(menu.tournamentRewardPopUp->Object());
    const Widget panel = PopupPanel(dim, 820);
    Localize(PanelTitle(panel, "", ""), "champion_title");

    const Widget prize = Group(panel).Height(330);
    Glow(prize, theme::kCoin, 380).At(kCenter);
    const Widget coin = Icon(prize, "coin").At(kCenter).Size(250);
    // The coin swells to 1.12 and back without end. Unscaled time keeps it beating even when game
    // time is stopped, and the pause holds it still until the popup opens. An endless tween does
    // not complete, so it can be restarted by id.
    tween::Scale(coin.Object(), 1.12F, 0.45F)
        .SetLoops(Tween::kEndless, Loop::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetUnscaled()
        .SetId(kRewardTween)
        .Pause();

    // The last flag turns on rich text, which the color tag around the amount needs; without it
    // the tag would show as plain text.
    menu.tournamentRewardCoinText =
        Heading(panel, "tournamentRewardCoinText", "", {120, Align::Center, kWhite, true}).Height(140);
    Localize(Label(panel, "", "", {theme::kBodyText, Align::Center, theme::kMutedText}), "champion_text").Height(70);
    Localize(Button(panel, "tournamentRewardOkButton", {.caption = kKeyedCaption, .color = theme::kConfirm},
                    [] { MenuManager::Instance()->CloseTournamentRewardPopUp(); }),
             "great_button")
        .Size(420, 150);
}

}  // namespace

void ProgressionPopups::OpenTournamentCanvas() {
    OpenCanvas(tournamentCanvas);
}

// Pays the bonus once: the button goes at the first press, and the day's record remembers it.
void ProgressionPopups::OnTournamentCollectButtonPressed() {
    TournamentManager& tournament = *TournamentManager::Instance();
    if (tournament.tournamentCollectBonusButton) tournament.tournamentCollectBonusButton->Object().SetActive(false);
    // No value means that there is nothing to pay: no popup opens, and the button stays hidden.
    const std::optional<int> coins = tournament.CollectBonus();
    if (!coins) return;
    OpenTournamentRewardPopUp(*coins);
    // Comes after CollectBonus, so that the tournament is set up again from a record that already
    // holds the payment.
    tournament.Init();
}

void ProgressionPopups::OpenTournamentRewardPopUp(int rewardedCoin) {
    // Before BuildTournamentScreens has run there is no popup to show. One check covers the coin
    // text too, as the same builder sets both handles.
    if (!tournamentRewardPopUp) return;
    tournamentRewardPopUp->Object().SetActive(true);
    // For 500 coins the string is <color=yellow>+500</color>, which shows as +500 in yellow.
    tournamentRewardCoinText->SetText(fmt::format("<color=yellow>+{}</color>", rewardedCoin));
    tournamentRewardPopUp->GetScene().GetTweens().Restart(kRewardTween);
    tournamentRewardPopUp->SetAlpha(1);
}

void ProgressionPopups::OnTournamentNoAdsRewardButton() {
    DataManager& profile = *DataManager::Instance();
    const CurrentTournamentData& today = profile.GetCurrentTournamentData();
    // Only a lost run qualifies: ProgressManager sets played on a loss, while ended is set by
    // winning the final. The chance must also be unused.
    if (!today.played || !today.hasSecondChance || today.ended) return;
    // Clearing played opens the cup again, and clearing hasSecondChance makes this a single offer:
    // after another loss the check above returns. The run restarts from the first round, not from
    // the round that was lost. Rounds count down towards the final, which is round 0.
    profile.SetTournamentData({.played = false, .hasSecondChance = false, .round = CurrentTournamentData::kFirstRound});
    TournamentManager::Instance()->Init();
}

// Needs both managers to exist already. This object keeps the canvas, but the timer, the reward,
// the status and the buttons go into TournamentManager's handles.
void ProgressionPopups::BuildTournamentScreens(SceneObject& canvas) {
    TournamentManager& tournament = *TournamentManager::Instance();
    MenuManager& menu = *MenuManager::Instance();
    tournamentCanvas = ClosedCanvas(canvas, "tournamentCanvas");
    SceneObject& screen = tournamentCanvas->Object();
    Backdrop(screen);

    const Widget title = Patch(screen, "", theme::kNeutral, ButtonShape()).At(kTop, {0, -80}).Size(660, 150);
    Icon(title, "trophy").At(kLeft, {36, 0}).Size(110);
    Localize(Heading(title, "", "", {90}), "daily_cup_title").Inset({150, 10, 40, 18});
    Button(screen, "closeTournamentButton", {.icon = "close", .color = theme::kCancel, .isRound = true},
           [&menu] { menu.CloseTournamentCanvas(); })
        .At(kTopRight, {-36, -95})
        .Size(120);

    // Two pills of 470 and the gap of 36 take 976 of the row's 1000, so a wider pill would not
    // fit.
    const Widget info = Row(Group(screen), {.spacing = 36}).At(kTop, {0, -270}).Size(1000, 110);
    tournament.tournamentCanvasTimerText = InfoPill(info, "tournamentCanvasTimerText", "clock", false);
    tournament.tournamentRewardText = InfoPill(info, "tournamentRewardText", "coin", true);

    tournament.BuildPanel(Group(screen, "roundCells").At(kTop, {0, -420}).Size(780, 780));

    tournament.tournamentCanvasStatusText =
        Label(screen, "tournamentCanvasStatusText", "", {theme::kBodyText, Align::Center, theme::kMutedText})
            .At(kBottom, {0, 590})
            .Size(960, 80)
            .Hidden();

    // One of these at a time: the next round, the second chance after a loss, the bonus after the final, or the word
    // that a lost run has no way back in today.
    const auto place = [](const auto& widget) { return widget.At(kBottom, {0, 340}).Size(640, 190); };
    // The four widgets share one spot, so the other three are built hidden. The play button is the
    // one that shows until the tournament changes it, with the first round's caption.
    tournament.tournamentPlayButton =
        place(Localize(Button(screen, "tournamentPlayButton",
                              {.caption = kKeyedCaption, .icon = "play", .color = theme::kMain, .textSize = 80},
                              [&menu] { menu.OnTournamentPlayButtonPressed(); }),
                       "round_one"));
    // Points into the play button itself, so it can be taken only once the button is built.
    tournament.buttonText = &tournament.tournamentPlayButton->Caption();
    tournament.tournamentNoAdsRewardButton =
        place(Localize(Button(screen, "tournamentNoAdsRewardButton",
                              {.caption = kKeyedCaption, .icon = "rematch", .color = theme::kConfirm, .textSize = 64},
                              [this] { OnTournamentNoAdsRewardButton(); }),
                       "second_chance_button"))
            .Hidden();
    tournament.tournamentCollectBonusButton =
        place(Localize(Button(screen, "tournamentCollectBonusButton",
                              {.caption = kKeyedCaption, .icon = "coin", .color = theme::kConfirm, .textSize = 80},
                              [this] { OnTournamentCollectButtonPressed(); }),
                       "collect_button"))
            .Hidden();
    const Widget knockedOut =
        place(Patch(screen, "knockedOutNotice", theme::kInk.WithAlpha(0.8F), {.radius = ui::kFullyRound}).Hidden());
    Localize(Heading(knockedOut, "", "", {72, Align::Center, theme::kCancel}), "knocked_out").Inset({30, 30, 30, 30});
    // The notice has no press handler, so the handle is to its scene object, which is enough to
    // show or hide it.
    tournament.knockedOutNotice = knockedOut.Object();

    // Built on the outer canvas and not inside the tournament's screen, so the reward popup does
    // not depend on that screen being open.
    BuildRewardPopUp(*this, canvas);
}

}  // namespace korvalen::arcade

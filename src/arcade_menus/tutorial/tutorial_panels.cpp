#include "arcade_menus/tutorial/tutorial_panels.h"

#include "arcade/settings/settings_manager.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/tutorial/tutorial_manager.h"
#include "client/gui/kit/kit.h"
#include "engine/ui/widgets/button.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

constexpr float kCardWidth = 980;
constexpr float kCardHeight = 310;
constexpr float kCardBottom = 190;  // clear of the banner
constexpr float kMedallion = 210;

constexpr Color kSteerColor = theme::kNeutral;
constexpr Color kDashColor = theme::kAwayTeam;
constexpr Color kRageColor = theme::kCancel;
constexpr Color kGoalColor = theme::kConfirm;

// Told as the card opens, in the way of dashing that the settings have at that moment.
std::string HowToDash() {
    return Localized(SettingsManager::Instance()->dashUsage ? "tutorial_dash_hold" : "tutorial_dash_double_tap");
}

struct Card {
    Widget<ui::Image> panel;
    Widget<ui::Layout> words;
    Widget<ui::Text> body;
};

// A card with a drawn medallion on its left, a title and a line of instructions, built hidden. It pops in whenever it
// is shown. A card without a text key has its instructions written as it opens.
Card InstructionCard(SceneObject& canvas, std::string name, const Color& color, std::string_view icon,
                     std::string titleKey, std::string textKey = "") {
    const Widget panel = Panel(canvas, std::move(name))
                             .At(kBottom, {0, kCardBottom})
                             .Size(kCardWidth, kCardHeight)
                             .BlockPointer()
                             .Hidden();
    panel.With<PopIn>();
    const Widget medallion =
        Patch(panel, "", color,
              {.radius = ui::kFullyRound, .gradient = 0.3F, .lip = 10, .outline = 6, .outlineColor = theme::kInk})
            .At(kLeft, {36, 0})
            .Size(kMedallion);
    Icon(medallion, icon).Inset(36);

    const Widget words =
        Column(Group(panel), {.spacing = 12, .horizontal = Align::Start}).Inset({kMedallion + 72, 30, 40, 30});
    Localize(Heading(words, "", "", {theme::kHeadingText, Align::Start, color}), std::move(titleKey)).Height(90);
    const Widget body = Paragraph(words, "", "", {50, Align::Start}).FitHeight();
    if (!textKey.empty()) Localize(body, std::move(textKey));
    return {panel, words, body};
}

// Follows the rage meter of the player's car while its card is shown.
void AddRageGauge(const Card& card) {
    const Widget gauge = ProgressBar(card.words, "tutorialRageGauge", kRageColor).Height(44);
    TutorialManager::Instance()->rageGauges.push_back(gauge);
}

}  // namespace

void TutorialPanels::OpenTutorialPanel01() {
    SetShown(tutorialPanel01, true);
}

void TutorialPanels::OpenTutorialPanel02() {
    if (const Handle<ui::Text>& how = TutorialManager::Instance()->dashHowText) how->SetText(HowToDash());
    SetShown(tutorialPanel02, true);
}

void TutorialPanels::OpenTutorialPanel03() {
    SetShown(tutorialPanel03, true);
}

void TutorialPanels::CloseTutorialPanel01() {
    SetShown(tutorialPanel01, false);
}

void TutorialPanels::CloseTutorialPanel02() {
    SetShown(tutorialPanel02, false);
}

void TutorialPanels::CloseTutorialPanel03() {
    SetShown(tutorialPanel03, false);
}

// One card at a time low on the screen, behind the car, so that the ball and the goal ahead of it stay in view.
void TutorialPanels::BuildTutorialPanels(SceneObject& canvas) {
    SceneObject& tutorial = Group(canvas, "tutorialPanels");

    tutorialPanel01 = InstructionCard(tutorial, "tutorialPanel01", kSteerColor, "play", "tutorial_welcome_title",
                                      "tutorial_welcome_text")
                          .panel;
    tutorialPanel01A = InstructionCard(tutorial, "tutorialPanel01A", kSteerColor, "ball", "tutorial_steer_title",
                                       "tutorial_steer_text")
                           .panel;

    const Card dash = InstructionCard(tutorial, "tutorialPanel02", kDashColor, "dash", "tutorial_dash_title");
    AddRageGauge(dash);
    tutorialPanel02 = dash.panel;
    TutorialManager::Instance()->dashHowText = dash.body;

    const Card rage =
        InstructionCard(tutorial, "tutorialPanel03", kRageColor, "speed", "tutorial_rage_title", "tutorial_rage_text");
    AddRageGauge(rage);
    tutorialPanel03 = rage.panel;

    tutorialPanel04 =
        InstructionCard(tutorial, "tutorialPanel04", kGoalColor, "ball", "tutorial_score_title", "tutorial_score_text")
            .panel;

    // The end: big, in the middle, over the goal that was just scored.
    const Widget done = Panel(tutorial, "tutorialPanel05").At(kCenter, {0, 200}).Size(900, 600).Hidden();
    done.With<PopIn>();
    Glow(done, theme::kMain, 420).At(kTop, {0, 0});
    Icon(done, "trophy").At(kTop, {0, -40}).Size(230).With<Pulse>();
    Localize(Heading(done, "", "", {theme::kTitleText, Align::Center, theme::kMain}), "goal")
        .At(kBottom, {0, 150})
        .Size(800, 130);
    Localize(Label(done, "", "", {60}), "tutorial_done_text").At(kBottom, {0, 60}).Size(800, 80);
    tutorialPanel05 = done;

    // How many dashes are made, across from the skip button.
    const Widget counter = Patch(tutorial, "dashCountPanel", theme::kPanel,
                                 {.radius = ui::kFullyRound, .outline = 6, .outlineColor = theme::kInk})
                               .At(kTopLeft, {theme::kMargin, -110})
                               .Size(320, 120)
                               .Hidden();
    dashCountPanel = counter;
    Icon(counter, "dash").At(kLeft, {24, 0}).Size(84);
    dashCountText = Heading(counter, "dashCountText", "0/3", {70}).Inset({110, 10, 30, 10});

    skipTutorialButton =
        Localize(Button(tutorial, "skipTutorialButton", {.caption = kKeyedCaption, .icon = "skip", .textSize = 50},
                        [] { TutorialManager::Instance()->SkipTutorial(); }),
                 "skip_button")
            .At(kTopRight, {-theme::kMargin, -110})
            .Size(280, 120)
            .Hidden()
            .Object();
}

}  // namespace korvalen::arcade

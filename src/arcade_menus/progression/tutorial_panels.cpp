// The tutorial's part of ProgressionPopups: one card at a time low on the screen, behind the car, so that the ball and
// the goal ahead of it stay in view.

#include "arcade/settings/settings_manager.h"
#include "arcade_menus/progression/progression_popups.h"
#include "arcade_menus/tutorial/tutorial_manager.h"
#include "client/gui/kit/kit.h"
#include "engine/ui/widgets/button.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

constexpr float kCardWidth = 980;
constexpr float kCardHeight = 310;
constexpr float kCardBottom = 190;  // clear of the banner
// In a card 310 high this leaves 50 above and below the medallion.
constexpr float kMedallion = 210;

constexpr Color kSteerColor = theme::kNeutral;
constexpr Color kDashColor = theme::kAwayTeam;
constexpr Color kRageColor = theme::kCancel;
constexpr Color kGoalColor = theme::kConfirm;

// An empty handle is skipped, so opening or closing a card before BuildTutorialPanels has run does
// nothing.
void SetShown(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// Reads the setting at each call, so the wording fits the control in use at that moment: letting
// go when dashUsage is on, a double tap when it is off.
const char* HowToDash() {
    return SettingsManager::Instance()->dashUsage ? "Steer until the meter is full, then let go to dash!"
                                                  : "Steer until the meter is full, then double tap to dash!";
}

// What a caller may need after the build: the panel to show or hide, the column to add a gauge to,
// and the body to reword.
struct Card {
    Widget<ui::Image> panel;
    Widget<ui::Layout> words;
    Widget<ui::Text> body;
};

// A card with a drawn medallion on its left, a title and a line of instructions, built hidden. It pops in whenever it
// is shown.
Card InstructionCard(SceneObject& canvas, std::string name, const Color& color, std::string_view icon,
                     std::string title, std::string text) {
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

    // The left inset is 210 + 72 = 282: the medallion's own offset of 36, its width, and another
    // 36 of space before the words.
    const Widget words =
        Column(Group(panel), {.spacing = 12, .horizontal = Align::Start}).Inset({kMedallion + 72, 30, 40, 30});
    Heading(words, "", std::move(title), {theme::kHeadingText, Align::Start, color}).Height(90);
    // The height follows the text, so a longer or reworded instruction pushes down whatever is
    // below it in the column.
    const Widget body = Paragraph(words, "", std::move(text), {50, Align::Start}).FitHeight();
    return {panel, words, body};
}

// Follows the rage meter of the player's car while its card is shown.
void AddRageGauge(const Card& card) {
    // Added to the card's column after the body, so the gauge sits under the instructions.
    const Widget gauge = ProgressBar(card.words, "tutorialRageGauge", kRageColor).Height(44);
    // The list is shared by the dash card and the charge card, and each adds its own gauge to it.
    // TutorialManager must therefore exist before the panels are built.
    TutorialManager::Instance()->rageGauges.push_back(gauge);
}

}  // namespace

// Opening a card does not close another one, so the caller has to close the previous card to keep
// to one at a time.
void ProgressionPopups::OpenTutorialPanel01() {
    SetShown(tutorialPanel01, true);
}

void ProgressionPopups::OpenTutorialPanel02() {
    // The card was worded at build time, and the dash setting may have changed since. The text is
    // renewed before the card shows, so the old wording is not seen.
    if (const Handle<ui::Text>& how = TutorialManager::Instance()->dashHowText) how->SetText(HowToDash());
    SetShown(tutorialPanel02, true);
}

void ProgressionPopups::OpenTutorialPanel03() {
    SetShown(tutorialPanel03, true);
}

void ProgressionPopups::CloseTutorialPanel01() {
    SetShown(tutorialPanel01, false);
}

void ProgressionPopups::CloseTutorialPanel02() {
    SetShown(tutorialPanel02, false);
}

void ProgressionPopups::CloseTutorialPanel03() {
    SetShown(tutorialPanel03, false);
}

// Everything hangs from one group, and each part starts hidden. SettingsManager and
// TutorialManager must both exist, as the dash wording and the gauges use them during the build.
void ProgressionPopups::BuildTutorialPanels(SceneObject& canvas) {
    SceneObject& tutorial = Group(canvas, "tutorialPanels");

    tutorialPanel01 = InstructionCard(tutorial, "tutorialPanel01", kSteerColor, "play", "Welcome!",
                                      "Touch the screen to start your engine.")
                          .panel;
    // This card, the scoring card and the final panel have no open or close method here; they are
    // shown through their handles.
    tutorialPanel01A = InstructionCard(tutorial, "tutorialPanel01A", kSteerColor, "ball", "Steer",
                                       "Keep your finger down and drag to steer. Drive to the ball!")
                           .panel;

    // The whole card is kept here, not just its panel, because the gauge needs its column and the
    // dash wording needs its body.
    const Card dash = InstructionCard(tutorial, "tutorialPanel02", kDashColor, "dash", "Dash!", HowToDash());
    AddRageGauge(dash);
    tutorialPanel02 = dash.panel;
    // Hands the body to TutorialManager, where OpenTutorialPanel02 finds it to renew the wording.
    TutorialManager::Instance()->dashHowText = dash.body;

    const Card rage = InstructionCard(tutorial, "tutorialPanel03", kRageColor, "speed", "Charge up",
                                      "Keep steering to fill the rage meter.");
    AddRageGauge(rage);
    tutorialPanel03 = rage.panel;

    tutorialPanel04 = InstructionCard(tutorial, "tutorialPanel04", kGoalColor, "ball", "Score!",
                                      "The goal is open. Push the ball into it!")
                          .panel;

    // The end: big, in the middle, over the goal that was just scored.
    const Widget done = Panel(tutorial, "tutorialPanel05").At(kCenter, {0, 200}).Size(900, 600).Hidden();
    done.With<PopIn>();
    Glow(done, theme::kMain, 420).At(kTop, {0, 0});
    Icon(done, "trophy").At(kTop, {0, -40}).Size(230).With<Pulse>();
    // The title stands from 150 to 280 above the bottom edge and the line below it from 60 to 140,
    // so they clear each other by 10.
    Heading(done, "", "GOAL!", {theme::kTitleText, Align::Center, theme::kMain}).At(kBottom, {0, 150}).Size(800, 130);
    Label(done, "", "You are ready to play!", {60}).At(kBottom, {0, 60}).Size(800, 80);
    tutorialPanel05 = done;

    // How many dashes are made, across from the skip button.
    const Widget counter = Patch(tutorial, "dashCountPanel", theme::kPanel,
                                 {.radius = ui::kFullyRound, .outline = 6, .outlineColor = theme::kInk})
                               .At(kTopLeft, {theme::kMargin, -110})
                               .Size(320, 120)
                               .Hidden();
    dashCountPanel = counter;
    Icon(counter, "dash").At(kLeft, {24, 0}).Size(84);
    // The text is a starting value, and the handle is kept so that the count can be changed. The
    // inset of 110 clears the icon, which ends at 24 + 84 = 108.
    dashCountText = Heading(counter, "dashCountText", "0/3", {70}).Inset({110, 10, 30, 10});

    // The manager is looked up at the press, so the handler captures nothing. The button mirrors
    // the counter, with the same height and the same distance from the top and side.
    skipTutorialButton = Button(tutorial, "skipTutorialButton", {.caption = "Skip", .icon = "skip", .textSize = 50},
                                [] { TutorialManager::Instance()->SkipTutorial(); })
                             .At(kTopRight, {-theme::kMargin, -110})
                             .Size(280, 120)
                             .Hidden()
                             .Object();
}

}  // namespace korvalen::arcade

/*
 * Builds a sample menu that puts the kit's widgets side by side under one canvas. BuildKitGallery
 * lays out a top bar over two halves, with the controls on the left and a league list on the
 * right. The list is handed back so that the caller can scroll it, and the widgets are found by
 * the names given here.
 */
#include "client/gui/kit_gallery.h"

#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

namespace {

// The last row's button is named after this count, and the kit's test looks for "invite 200", so
// the two must change together.
constexpr int kRows = 200;

void BuildTopBar(SceneObject& parent) {
    const Widget bar = Row(Group(parent).Height(140), {.spacing = 48});
    Button(bar, "back", {.icon = "back"});
    Heading(bar, "", "Gallery", {theme::kTitleText, Align::Start});
    Counter(bar, "coins", "coin")->SetText("12,450");
    Counter(bar, "gems", "gem")->SetText("86");
    // The badge is built on the gift button and not on the bar, so the row does not lay it out as
    // an item of its own.
    Badge(Button(bar, "gift", {.icon = "gift", .isRound = true}), "")->SetText("3");
}

void BuildControls(SceneObject& parent) {
    const Widget panel = Column(Panel(parent), {.padding = AllRound(44), .vertical = Align::Start});
    const Widget actions = Row(Group(panel).Height(150));
    Button(actions, "play", {.caption = "Play", .icon = "play", .color = theme::kMain}).Inset(0);
    Button(actions, "accept", {.caption = "Accept the invitation", .icon = "check", .color = theme::kConfirm}).Inset(0);
    // Shows the disabled state, which is set after the button is built.
    Button(actions, "locked", {.caption = "Buy", .icon = "gem"}).Inset(0)->SetInteractable(false);

    TextField(panel, "name", "Your name");
    Dropdown(panel, "mode")->SetOptions({"1 vs 1", "2 vs 2", "3 vs 3"});

    const Widget gauges = Row(Group(panel).Height(170));
    ProgressBar(gauges, "", theme::kConfirm).Height(60)->SetFillAmount(0.6F);
    const Widget ring = RingGauge(gauges, "", theme::kMain, 16).Size(170);
    ring->SetFillAmount(0.7F);
    Icon(ring, "nitro").Inset(38);
    Spinner(gauges).Size(110);

    // Mixes nested tags with Turkish, Cyrillic and Chinese letters, so one paragraph covers both
    // the markup and a wide range of glyphs. The tags are read as markup only with isRich.
    Paragraph(panel, "", "Win <color=yellow><size=11>x</size>250</color> coins. Çok güzel, Привет, 你好!",
              {.isRich = true})
        .FitHeight();
    const Widget cards = Row(Group(panel));
    for (const char* car : {"car_00", "car_01", "car_02"}) {
        const Widget card = RaisedPanel(cards);
        // Each card draws a model in place of an image file, so the picture gets an empty source,
        // and the path becomes, for example, models/cars/car_00.json.
        ShowModelPortrait(*Picture(card, "", "").Inset(16), std::string("models/cars/") + car + ".json");
    }
}

ui::ScrollView& BuildLeague(SceneObject& parent) {
    const Widget panel = Column(Panel(parent), {.padding = AllRound(44)});
    const Widget tabs = TabStrip(panel);
    Tab(tabs, "global", {.caption = "Global", .icon = "league", .textSize = 54}, [] {});
    // Nothing happens on a tap, as both handlers are empty. The half alpha alone makes this tab
    // look unselected.
    Tab(tabs, "friends", {.caption = "Friends", .icon = "friends", .textSize = 54}, [] {})->GetImage().SetAlpha(0.5F);

    const Widget list = ScrollArea(panel, "rows");
    const Widget rows = Column(list->Content().Object(), {.spacing = 14});
    for (int rank = 1; rank <= kRows; ++rank) {
        const Widget row = Row(RaisedPanel(rows).Height(130), {.padding = {24, 0, 24, 8}});
        Heading(row, "", std::to_string(rank), {56}).Width(100);
        Icon(row, rank % 3 == 0 ? "bot" : "player").Size(90);
        // One overlong name, in the second row, shows what a row does when its text does not fit.
        Label(row, "", rank == 2 ? "The Longest Name That Any Player Ever Had" : "Striker", {.align = Align::Start});
        Icon(row, "trophy").Size(70);
        // Falls from 2993 in the first row to 1600 in row 200, so the scores stay in order and
        // keep four digits.
        Heading(row, "", std::to_string(3000 - 7 * rank), {56}).Width(170);
        // The rank makes each name unique, so a single row's button can be found.
        Button(row, "invite " + std::to_string(rank), {.icon = "invite", .color = theme::kConfirm}).Size(100);
    }
    return *list;
}

}  // namespace

ui::ScrollView& BuildKitGallery(SceneObject& canvas) {
    const Widget page = Column(Backdrop(canvas), {.padding = AllRound(theme::kMargin)});
    BuildTopBar(page);
    const Widget halves = Row(Group(page), {.spacing = theme::kMargin});
    BuildControls(halves);
    return BuildLeague(halves);
}

}  // namespace korvalen

/*
 * Builds the two season brackets, one on the menu panel and one on the end-of-match canvas, and
 * stores their widgets in the manager's fields, which the rest of the class then fills, tints and
 * toggles. Both brackets share the same helpers: a track with two stacked fills, a disc at either
 * end and kMaxNodes rings parented to the track. All rings are built whatever the season's length;
 * SetCurrentSeason shows as many as the season has, and PlaceNodes moves them to their levels. The
 * builders append to vectors, so running one twice would leave stale entries ahead of the new
 * ones.
 */
#include "arcade_menus/seasons/seasons_manager.h"
#include "client/gui/kit/kit.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

constexpr float kDisc = 130;
constexpr float kNode = 66;
constexpr float kBarHeight = 58;

// A season's number on a disc of its colour.
Widget<ui::Image> SeasonDisc(SceneObject& parent, std::string name, Vec2 point, float diameter,
                             Handle<ui::Text>& text) {
    const Widget disc = Patch(parent, std::move(name), theme::kNeutral,
                              {.radius = ui::kFullyRound,
                               .gradient = 0.3F,
                               .lip = 8,
                               .gloss = 0.3F,
                               .outline = 7,
                               .outlineColor = theme::kInk})
                            .At(point)
                            .Size(diameter);
    // The "1" stands only until SetCurrentSeason writes the number through the caller's handle.
    // Text and inset scale with the disc: a diameter of 130 gives 65 and 15.6.
    text = Heading(disc, "", "1", {diameter * 0.5F}).Inset(diameter * 0.12F);
    return disc;
}

// The bar between the two discs, with a hollow ring for every node that fills with a star when it is reached.
struct Bar {
    Widget<ui::Image> track;
    // `under` is created first, so `over` covers it and only the stretch past the end of `over`
    // shows.
    Widget<ui::Image> under, over;
};

Bar SeasonBar(SceneObject& parent, std::string underName, std::string overName, float inset) {
    const Widget track = Patch(parent, "", theme::kInk, {.radius = ui::kFullyRound});
    ui::Rect& rect = track.GetRect();
    rect.anchorMin = {0, 0.5F};
    rect.anchorMax = {1, 0.5F};
    rect.pivot = kCenter;
    // The anchors stretch the track across its parent, so this width is a difference, not a size:
    // in the 920 wide menu row an inset of 65 leaves 790.
    rect.SetSizeDelta({-2 * inset, kBarHeight});
    rect.SetAnchoredPosition({0, 0});
    const ui::Shape fill{.radius = ui::kFullyRound, .gradient = 0.3F, .gloss = 0.3F};
    const Widget under = Patch(track, std::move(underName), theme::kNeutral, fill).Inset(7);
    under->SetFillAmount(0);
    const Widget over = Patch(track, std::move(overName), theme::kNeutral, fill).Inset(7);
    over->SetFillAmount(0);
    return {track, under, over};
}

Widget<> NodeRing(SceneObject& track, int index) {
    // Names count from 1 while indexes count from 0. The centre is provisional, as PlaceNodes
    // replaces the anchors.
    const Widget place = Group(track, "node" + std::to_string(index + 1)).At(kCenter).Size(kNode);
    Patch(place, "", theme::kRaised,
          {.radius = ui::kFullyRound, .gradient = 0.2F, .outline = 7, .outlineColor = theme::kInk});
    return place;
}

}  // namespace

void SeasonsManager::BuildMenuBracket(SceneObject& seasonPanel) {
    const Widget card = Panel(seasonPanel, "seasonCard");
    const Widget header =
        Patch(card, "seasonHeader", theme::kNeutral,
              {.radius = 34, .gradient = 0.3F, .lip = 8, .gloss = 0.25F, .outline = 6, .outlineColor = theme::kInk})
            .At(kTop, {0, 40})
            .Size(600, 96);
    // Being in this list is what gets a widget tinted by SetUIColors; the neutral colour lasts
    // until then.
    currentImages.push_back(header);
    seasonHeaderText = Heading(header, "seasonHeaderText", "Training Season", {62}).Inset({24, 6, 24, 10});

    const Widget row = Group(card, "seasonBar").At(kCenter, {0, -6}).Size(920, kDisc + 20);
    const Bar bar = SeasonBar(row, "filler2", "filler", kDisc / 2);
    filler2 = bar.under;
    filler = bar.over;
    // SetUIColors keeps each filler's own alpha when it recolours it, so this one stays faint in
    // every season.
    filler2->SetAlpha(0.45F);

    for (int i = 0; i < kMaxNodes; ++i) {
        const Widget place = NodeRing(bar.track, i);
        const Widget inside =
            Patch(place, "inside", theme::kMain,
                  {.radius = ui::kFullyRound, .gradient = 0.3F, .outline = 5, .outlineColor = theme::kInk})
                .Inset(3);
        Icon(inside, "star").Inset(10);
        // Scale doubles as the lit state: animations bring it to 1, and ResetSeasonsMatch shrinks
        // only stars whose scale is above 0.
        inside.Object().SetLocalScale(0);
        const Widget info = RaisedPanel(place, "levelInfo").At(kTop, {0, 80}).Size(220, 70).Hidden();
        MatchNode node{.inside = inside.Object(), .levelInfo = info.Object()};
        node.levelInfoText = Label(info, "levelInfoText", "", {theme::kSmallText}).Inset(8);
        matchNodes.push_back(node);
        // Pushed in step with matchNodes, because PlaceNodes uses one index for both.
        brackets.push_back(place.Object());
    }

    const Widget current = SeasonDisc(row, "currentSeason", kLeft, kDisc, currentSeasonText);
    currentImages.push_back(current);
    const Widget next = SeasonDisc(row, "nextSeason", kRightSide, kDisc, nextSeasonText);
    nextImages.push_back(next);
    nextSeasonHolder = next.Object();
    Icon(next, "gift").At(kTopRight, {26, 30}).Size(70);

    const Widget mode = Row(Group(card, "seasonMode"), {.spacing = 14}).At(kBottom, {0, 14}).Size(700, 60);
    Icon(mode, "clock").Size(50);
    _modeText = Label(mode, "seasonModeText", "", {44, Align::Start}).Size(340, 56);
    PlaceNodes();
}

void SeasonsManager::BuildEndGameBracket(SceneObject& parent) {
    constexpr float kEndDisc = 110;
    const Widget slider = Group(parent, "endGameSlider");
    endGameSlider = slider.Object();
    // The part that a loss is about to take flashes from under the part that stays.
    const Bar bar = SeasonBar(slider, "fillerFX", "endGameFiller", kEndDisc / 2);
    // After a loss at index 2 of a five-node season, this fill stands at 0.17 and fillerFX at 0.5,
    // so the stretch between them is what shows as at stake.
    endGameFiller = bar.over;
    fillerFX = bar.under;

    for (int i = 0; i < kMaxNodes; ++i) {
        const Widget place = NodeRing(bar.track, i);
        endGameBrackets.push_back(place.Object());
        const Widget marker = Icon(place, "down").At(kTop, {0, 66}).Size(64).Hidden();
        endGameBracketsTriangles.push_back(marker.Object());
    }
    const Widget current = SeasonDisc(slider, "endGameCurrentSeason", kLeft, kEndDisc, endGameCurrentSeasonText);
    currentImages.push_back(current);
    const Widget next = SeasonDisc(slider, "endGameNextSeason", kRightSide, kEndDisc, endGameNextSeasonText);
    nextImages.push_back(next);
    // Positions come from matchNodes, which only BuildMenuBracket fills. If that runs later, its
    // own call places these rings too.
    PlaceNodes();
}

// Each node sits on its bar where the fill stands when the node is reached.
void SeasonsManager::PlaceNodes() {
    const auto place = [](const Handle<SceneObject>& node, float level) {
        if (!node) return;
        ui::Rect& rect = ui::RectOf(*node);
        rect.anchorMin = rect.anchorMax = {level, 0.5F};
        rect.pivot = kCenter;
        rect.SetAnchoredPosition({0, 0});
    };
    for (int i = 0; i < std::ssize(matchNodes); ++i) {
        // Until a season has set the levels they are 0, and the seven-node spacing stands in.
        const float level = matchNodes[i].fillAmount > 0 ? matchNodes[i].fillAmount : nodesMax[i];
        if (i < std::ssize(brackets)) place(brackets[i], level);
        if (i < std::ssize(endGameBrackets)) place(endGameBrackets[i], level);
    }
}

}  // namespace korvalen::arcade

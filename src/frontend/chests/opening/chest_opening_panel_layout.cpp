/*
 * Lays out the widgets in front of the stage and arranges the summary's faces in a grid.
 * BuildLayout runs once, from Build, and stores the handles the panel works with; FillSummary runs
 * for each opened chest and chooses the rows and the scale that fit its loot into kSummarySize.
 */
#include "client/gui/kit/kit.h"
#include "frontend/chests/opening/chest_opening_panel.h"
#include "frontend/chests/opening/loot_display.h"

namespace korvalen {

using namespace kit;

namespace {

const Vec2 kSummarySize{2440, 960};
constexpr float kFaceSpacing = 1.08F;  // in faces
constexpr float kLargestFaceScale = 0.9F;
constexpr float kSecondsBetweenFaces = 0.07F;

// How large the faces can be in so many rows.
float FaceScale(size_t faces, size_t rows) {
    // Columns are rounded up, so ten faces in three rows need four columns, the last row being
    // part empty.
    const Vec2 cells((faces + rows - 1) / rows, rows);
    const Vec2 fit = kSummarySize / (cells * LootDisplay::kSize * kFaceSpacing);
    return std::min({fit.x, fit.y, kLargestFaceScale});
}

}  // namespace

void ChestOpeningPanel::BuildLayout() {
    AsWidget(Object()).BlockPointer();
    // Above the band in which the menus' messages, such as that a purchase is completed, come in.
    _chestName_Text =
        Heading(Object(), "chestName_Text", "", {120}).At(kTop, {0, -36}).Size(1800, 140).With<PopIn>(0.4F);
    _tapTapInfo = Heading(Object(), "tapTapInfo", "Tap to open!", {.size = 84, .color = theme::kMain})
                      .At(kCenter, {0, -570})
                      .Size(1000, 120)
                      .With<Pulse>();
    // A point without size: the thrown cards centre on it, and the new car's banner is placed
    // relative to it.
    _lootCardDisplay_position = Group(Object(), "lootCardDisplay_position").At(kCenter, {0, 320}).Size(0);

    const Widget remaining = Group(Object(), "remainingLoot_Panel").At(kCenter, {720, -460}).Size(150, 190);
    _remainingLoot_Panel = remaining.With<PopIn>();
    const ui::Shape card{.radius = 24, .gradient = 0.2F, .outline = 7, .outlineColor = kWhite};
    Patch(remaining, "", theme::kCancel.Darker(0.3F), card).Inset({18, -14, -18, 14});
    _remainingLoot_Text = Heading(Patch(remaining, "", theme::kCancel, card), "remainingLoot_Text", "", {100});
    Heading(remaining, "", "Tap for next", {44}).At(kBottom, {8, -72}).Size(360, 60);

    const Widget summary = Group(Object(), "summary");
    _summary = summary;
    Heading(summary, "", "You got", {theme::kTitleText}).At(kCenter, {0, 590}).Size(1200, 150);
    _lootRewardPanel_Position =
        Column(Group(summary, "lootRewardPanel_Position").At(kCenter, {0, 20}).Size(kSummarySize.x, kSummarySize.y),
               {.spacing = 0});
    // Leaves at once, while a tap elsewhere has to wait for the shortest summary time in the
    // handler's Listen.
    Button(summary, "closeChestOpenningButton", {.caption = "Continue", .color = theme::kMain, .textSize = 72}, [this] {
        Close();
    }).At(kCenter, {0, -580});

    // Invisible until Flash raises its alpha.
    _flash = Patch(Object(), "flash", kWhite.WithAlpha(0));
}

void ChestOpeningPanel::FillSummary(const RolledLoot& loot) {
    // Adds rows while that makes the faces larger. Ten faces get a scale of about 0.45 in one row,
    // 0.69 in two and 0.46 in three, so two rows win. For no loot columns becomes 0, but then the
    // loop that divides by it does not run.
    size_t rows = 1;
    while (FaceScale(loot.size(), rows + 1) > FaceScale(loot.size(), rows)) ++rows;
    const float scale = FaceScale(loot.size(), rows);
    const Vec2 cell = LootDisplay::kSize * kFaceSpacing * scale;
    const size_t columns = (loot.size() + rows - 1) / rows;

    // Rows are found by their position among the children, so the old ones must be gone first.
    // With five columns, face 7 goes to child 1.
    _lootRewardPanel_Position->DestroyChildren();
    for (size_t index = 0; index < loot.size(); ++index) {
        if (index % columns == 0) Row(Group(*_lootRewardPanel_Position).Height(cell.y), {.spacing = 0});
        const Widget place = Group(_lootRewardPanel_Position->Child(index / columns)).Width(cell.x);
        place.With<PopIn>(kSecondsBetweenFaces * static_cast<float>(index));
        // The face keeps its layout size of 500 by 640 and is scaled as a whole, so its place is
        // given the scaled cell width instead.
        LootDisplay::Build(place, loot[index]).Object().SetLocalScale(scale);
    }
}

}  // namespace korvalen

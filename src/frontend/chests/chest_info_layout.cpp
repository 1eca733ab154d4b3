/*
 * Builds the popup's widgets once and stores handles to those that ChestInfo later fills, shows or
 * moves. Build makes the shade, the pointer and the frame with its picture and texts, and
 * BuildChoices adds the row of choices at the bottom. Texts and pictures that depend on the chest
 * start out empty and are written by Set and Draw.
 */
#include "client/gui/kit/kit.h"
#include "engine/math/rotation.h"
#include "frontend/chests/chest_info.h"
#include "frontend/economy/item_look.h"

namespace korvalen {

using namespace kit;

ChestInfo& ChestInfo::Build(SceneObject& parent) {
    // It starts hidden because LateUpdate looks up a slot, and there is none until Set has named
    // it.
    SceneObject& root = Group(parent, "chestInfo").Hidden();
    auto& popup = root.Add<ChestInfo>();
    // Shared by the shade and the close button. Both are below the popup's own object, so the
    // reference does not outlive the popup.
    const auto close = [&popup] { popup.Close(); };
    const Widget shade = Dimmer(root);
    shade->SetAlpha(0.4F);
    // A tap beside the frame closes the popup. The shade is a button too, and would sink under the
    // finger if this were left on.
    Tappable(shade, close)->sinks = false;

    // The half of this square that shows below the frame is the pointer.
    const Widget pointer = Patch(root, "leftIndicator", theme::kNeutral, {.radius = 10}).At(kCenter).Size(80);
    // On its corner, a square of 80 reaches about 57 units below its centre, half of 80 times the
    // square root of 2. That nearly matches the 56 units by which PointAtSlot puts the tip above
    // the slot.
    pointer.Object().SetLocalRotation(AngleAxis(45, kForward));
    popup._leftIndicator = pointer;

    // The frame blocks the pointer so that a press on its empty parts does not reach the shade and
    // close the popup.
    const Widget frame = Patch(root, "popUpTransform", theme::kPanel,
                               {.radius = 48, .gradient = 0.14F, .outline = 8, .outlineColor = theme::kNeutral})
                             .At(kBottom)
                             .Size(1180, 660)
                             .BlockPointer();
    popup._popUpTransform = frame.With<PopIn>();
    const Widget picture = Group(frame).At(kTopLeft, {36, -36}).Size(350, 330);
    Rays(picture, theme::kMain.WithAlpha(0.6F), 400);
    popup._icon = Picture(picture, "", "").Inset(16);
    popup._nameText = Heading(frame, "", "", {.size = 76, .align = Align::Start}).Inset({410, 48, 90, 510});
    popup._descriptionText =
        Paragraph(frame, "descriptionText", "", {.size = 46, .align = Align::Start}).Inset({410, 150, 40, 300});
    popup.BuildChoices(frame);
    CloseButton(frame, "chestInfoClose_Button", close);
    return popup;
}

void ChestInfo::BuildChoices(SceneObject& frame) {
    const Widget row = Row(Group(frame).Inset({48, 0, 48, 0}).AlongBottom(220, 48));
    // Puts a caption at the top of a face and an amount with its icon at the bottom, and returns
    // the amount, whose text changes later and so needs a handle.
    const auto describe = [](SceneObject& face, std::string caption, std::string amountName, std::string_view icon) {
        Heading(face, "", std::move(caption), {54}).AlongTop(76, 22);
        return Amount(face, std::move(amountName), icon, 62).At(kBottom, {0, 34});
    };

    const Widget start = Patch(row, "startUnlockingButton", theme::kNeutral, ButtonShape());
    _durationDisplayText = *describe(start, "Start unlocking", "durationDisplayText", "clock");
    _startUnlockingButton = Tappable(start, [this] { OnStartUnlockingButtonPressed(); });

    // Takes the start button's place in the row while any chest counts down. Draw shows just one
    // of its two children: the time left for this slot, or the note about another.
    _inProgressHolder = Well(row, "inProgressHolder");
    _countdownStatus = Group(*_inProgressHolder, "countdownStatus");
    _dynamicDurationDisplayText = *describe(*_countdownStatus, "Unlocking", "dynamicDurationDisplayText", "clock");
    _anotherChestInProgressStatus = Paragraph(*_inProgressHolder, "anotherChestInProgressStatus",
                                              "Another chest is being unlocked", {46, Align::Center, theme::kMutedText})
                                        .Inset(24);

    // Stays in the row in either case, since gems can open a locked chest as well as one that is
    // counting down.
    const Widget open = Patch(row, "openButton", theme::kConfirm, ButtonShape());
    _costDisplayText = *describe(open, "Open now", "costDisplayText", "gem");
    _openButton = Tappable(open, [this] { OnOpenButtonPressed(); });
}

}  // namespace korvalen

/*
 * Fills the popup for one slot and keeps it current while it is open. Set stores the slot's id and
 * writes what stays the same; Draw, run by Set and then by each LateUpdate, writes what changes:
 * the countdown, the price and the place on the screen. The slot is looked up by its id each time,
 * so the state shown is always that of the LootManager.
 */
#include "frontend/chests/chest_info.h"

#include <algorithm>

#include "base/log.h"
#include "client/gui/kit/motion.h"
#include "client/gui/kit/theme.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/button.h"
#include "frontend/economy/item_look.h"
#include "frontend/store/gem_packs.h"
#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {
namespace {

constexpr float kClickScale = 1.15F;
constexpr float kAboveSlot = 56;

}  // namespace

ChestSlot& ChestInfo::Slot() const {
    // Dereferenced without a check, so this may be called only after Set has accepted an id.
    return *LootManager::Instance()->GetChestSlotWithID(_slotID);
}

void ChestInfo::Set(const std::string& slotID, SceneObject& slotDisplay) {
    // Tested before anything is stored, so that an unknown id leaves the popup as it was.
    if (!LootManager::Instance()->GetChestSlotWithID(slotID)) {
        return log::Error("A chest slot has the id {}, which names no slot", slotID);
    }
    _slotID = slotID;
    _slotDisplay = ui::RectOf(slotDisplay);
    const Chest& chest = *Slot().GetChest();
    _icon->SetPicture(chest.icon);
    _nameText->SetText(chest.GetDisplayText());
    _descriptionText->SetText(chest.description);
    _durationDisplayText->SetText(chest.GetDurationDisplayText());
    Object().SetActive(true);
    // Drawn at once, so that the popup does not show the countdown, price and place of the slot
    // before.
    Draw();

    _openButton->Object().SetLocalScale(0);
    tween::Scale(_openButton->Object(), 1, 0.1F).SetEase(Ease::OutElastic);
}

void ChestInfo::Close() {
    Object().SetActive(false);
}

void ChestInfo::LateUpdate() {
    const ChestSlot::Status status = Slot().GetDataStatus();
    // The chest may become ready, or leave its slot, while the popup is open; there is then
    // nothing left to offer.
    if (status != ChestSlot::Status::locked && status != ChestSlot::Status::countdown) return Close();
    Draw();
}

void ChestInfo::Draw() {
    const ChestSlot& slot = Slot();
    const bool isAnyCountingDown = LootManager::Instance()->InProgress();
    const bool isCountingDown = slot.GetDataStatus() == ChestSlot::Status::countdown;
    // The start button and the holder take turns. When another slot counts down, this one shows
    // the holder with the note about the other chest.
    _startUnlockingButton->Object().SetActive(!isAnyCountingDown);
    _inProgressHolder->SetActive(isAnyCountingDown);
    _countdownStatus->SetActive(isCountingDown);
    _anotherChestInProgressStatus->SetActive(!isCountingDown);
    if (isCountingDown) _dynamicDurationDisplayText->SetText(Chest::GetDynamicDurationString(slot.SecondsLeft()));
    ShowPrice(*_costDisplayText, slot.Price(),
              GetScene().Services().Get<PlayerAccount>().GetTotalGem() >= slot.Price());
    PointAtSlot();
}

void ChestInfo::PointAtSlot() {
    const ui::Box slot = _slotDisplay->ScreenBounds();
    const float pixelsPerUnit = _slotDisplay->PixelsPerUnit();
    const Vec2 tip{slot.Center().x, slot.max.y + kAboveSlot * pixelsPerUnit};
    // The popup is centred on the tip but kept a margin away from the left edge: at 2 pixels a
    // unit, one 1180 units wide has its centre no further left than 1180 pixels plus twice the
    // margin. The pointer is not held back, and so still marks the slot.
    const float leftmost = (theme::kMargin + _popUpTransform->Size().x / 2) * pixelsPerUnit;
    _popUpTransform->SetScreenPosition({std::max(tip.x, leftmost), tip.y});
    _leftIndicator->SetScreenPosition(tip);
}

void ChestInfo::OnOpenButtonPressed() {
    kit::PlayClickAnimation(*_openButton, kClickScale);
    const Payment payment = Slot().OpenForGems();
    if (payment == Payment::Done) Close();
    // Too few gems lead to the gem packs with the popup still open; any other answer but Done
    // changes nothing here.
    if (payment != Payment::TooFewGems) return;
    log::Debug("<color=green>[Chest Info]</color> not enough gem!!");
    SendToGemPacks();
}

void ChestInfo::OnStartUnlockingButtonPressed() {
    kit::PlayClickAnimation(*_startUnlockingButton, kClickScale);
    Slot().StartUnlocking();
    Close();
}

}  // namespace korvalen

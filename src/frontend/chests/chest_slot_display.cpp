/*
 * Shows one chest slot as a card and answers a press on it. SetChestSlot chooses the panels,
 * colour and icon for the slot's status and has to run again when that changes, as Update
 * refreshes only the texts of a running countdown.
 */
#include "frontend/chests/chest_slot_display.h"

#include <algorithm>

#include "client/gui/kit/motion.h"
#include "client/gui/kit/theme.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "frontend/chests/chest_info.h"
#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

using enum ChestSlot::Status;

ChestSlot& ChestSlotDisplay::Slot() const {
    return LootManager::Instance()->chestSlots.at(_index);
}

void ChestSlotDisplay::SetChestSlot() {
    const ChestSlot::Status status = Slot().GetDataStatus();
    _chestSlotText->SetActive(status == empty);
    _chestCard->Object().SetActive(status != empty);
    // An empty slot has no chest to read, so this return has to come before the icon and the
    // duration.
    if (status == empty) return;

    _lockedPanel->SetActive(status == locked);
    _countDownPanel->SetActive(status == countdown);
    _openPanel->SetActive(status == ready);
    _glint->SetActive(status == countdown);
    // Invites a tap only while no chest is counting down, when this one could be started.
    _startUnlockingIndicator->SetActive(status == locked && !LootManager::Instance()->InProgress());
    _cardBackground->SetColor(status == locked ? theme::kRaised : status == ready ? theme::kConfirm : theme::kNeutral);
    _chestIcon->SetPicture(Slot().GetChest()->icon);
    _lockedDurationText->SetText(Slot().GetChest()->GetDurationDisplayText());
    ShowCountdown();
}

void ChestSlotDisplay::Update() {
    // The slots are not read in a frame before the LootManager is ready.
    if (LootManager::Instance()->ready) ShowCountdown();
}

void ChestSlotDisplay::ShowCountdown() {
    if (Slot().GetDataStatus() != countdown) return;
    // Both texts change only with the whole seconds left, and so are made afresh only then.
    const auto seconds = static_cast<int64_t>(std::max(Slot().SecondsLeft(), 0.0));
    // With 12.9 and then 12.1 seconds left, both give 12, and the second call stops here.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _countDownText->SetText(Chest::GetDynamicDurationString(static_cast<double>(seconds)));
    _priceText->SetText(std::to_string(Slot().Price()));
}

void ChestSlotDisplay::OnChestSlotButtonPressed() {
    kit::PlayClickAnimation(*_chestCard, 1.15F);
    // A ready chest opens straight away. Any other status goes to the popup, which takes this
    // object to place itself above it.
    if (Slot().GetDataStatus() == ready) return Slot().Open();
    _chestInfo.Set(Slot().ID(), Object());
}

}  // namespace korvalen

/*
 * Puts together one chest slot: a hollow that holds both the text for an empty slot and a chest
 * card, which starts hidden. The component sits on the hollow, not on the card, so hiding the card
 * does not switch the component off. Build and BuildPanels store handles to the parts that change
 * later, and no state is chosen here.
 */
#include "client/gui/kit/kit.h"
#include "frontend/chests/chest_slot_display.h"
#include "frontend/economy/item_look.h"
#include "profile/economy/economy.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

using namespace kit;

void ChestSlotDisplay::Build(SceneObject& row, size_t index, ChestInfo& chestInfo) {
    const Widget hollow = Well(row, "chestSlot_" + std::to_string(index));
    ChestSlotDisplay& display = *hollow.With<ChestSlotDisplay>(index, chestInfo);
    const Widget vacancy = Group(hollow, "chestSlotText");
    // The empty slot borrows the small chest's picture, muted and at 0.3 alpha. The pointer is
    // dereferenced unchecked, so the economy must hold kSmallChestId by the time the slots are
    // built.
    const Chest& anyChest = *LootManager::Instance()->GetEconomy().chestList.GetChest(kSmallChestId);
    Picture(vacancy, "", anyChest.icon).At(kTop, {0, -28}).Size(170, 150)->SetColor(theme::kMutedText.WithAlpha(0.3F));
    Label(vacancy, "", "Win to fill", {.size = 36, .color = theme::kMutedText}).AlongBottom(60, 26);
    display._chestSlotText = vacancy;

    const Widget card = CardFrame(hollow, "chestCard_" + std::to_string(index), theme::kRaised).Hidden();
    display._cardBackground = card;
    display._chestCard = Tappable(card, [&display] { display.OnChestSlotButtonPressed(); });
    const Widget glint = Rays(card, kWhite.WithAlpha(0.7F), 250);
    glint.Object().SetName("glint");
    display._glint = glint;
    display._chestIcon = Picture(card, "chestIcon", "").At(kCenter, {0, 8}).Size(180, 158);
    display.BuildPanels(card);
    // Subscribed last, when all the display's handles are set, so a change reported from now on
    // finds the whole card in place.
    LootManager::Instance()->onChanged.Subscribe(display, [&display] { display.SetChestSlot(); });
}

// The panels overlap on one card and none is hidden here, so whoever sets the slot's state has to
// switch each of them.
void ChestSlotDisplay::BuildPanels(SceneObject& card) {
    _lockedPanel = Group(card, "lockedPanel");
    Heading(*_lockedPanel, "", "Locked", {38}).AlongTop(50, 12);
    _lockedDurationText = *Amount(*_lockedPanel, "lockedDurationText", "clock", 42).At(kBottom, {0, 18});

    _countDownPanel = Group(card, "countDownPanel");
    _countDownText = Heading(*_countDownPanel, "countDownText", "", {36}).Inset({14, 0, 14, 0}).AlongTop(50, 12);
    _priceText = *Amount(*_countDownPanel, "priceText", "gem", 42).At(kBottom, {0, 18});

    _openPanel = Heading(card, "openPanel", "Open!", {56}).AlongBottom(70, 14).With<Pulse>();

    const Widget indicator = Patch(card, "startUnlockingIndicator", theme::kConfirm, ButtonShape(ui::kFullyRound));
    Heading(indicator.At(kTop, {0, 8}).Size(220, 72).With<Pulse>(), "", "Unlock", {38}).Inset({0, 0, 0, 10});
    _startUnlockingIndicator = indicator;
}

}  // namespace korvalen

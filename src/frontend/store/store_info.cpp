/*
 * One popup serves all in-game offers. Build creates its widgets with blank contents, Set fills
 * them from a card and remembers that card, and the purchase button hands control back to it for
 * the exchange. The popup itself neither spends gems nor decides when a purchase is done.
 */
#include "frontend/store/store_info.h"

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/economy/item_look.h"
#include "frontend/menu/panels/overlay.h"
#include "frontend/store/store_cards.h"
#include "profile/economy/economy.h"

namespace korvalen {

using namespace kit;

StoreInfo& StoreInfo::Build(SceneObject& parent) {
    const auto [root, content] = Overlay::Build(parent, "storeInfo", "", 1100);
    auto& popup = root.Add<StoreInfo>();
    // Fetched before other texts are added to the content, so that the overlay's title is the one
    // found.
    popup._title = content.GetInChildren<ui::Text>();

    const Widget picture = Group(content).Height(400);
    Rays(picture, theme::kMain.WithAlpha(0.6F), 620);
    popup._icon = Picture(picture, "icon", "");
    popup._oddsDescription = Paragraph(content, "oddsDescription", "").FitHeight();
    popup._coinDesctiption = *Amount(content, "coinDesctiption", "coin", 100);

    const ButtonLook purchase{.caption = "0", .icon = "gem", .color = theme::kConfirm, .textSize = 72};
    // The card is read at the press, not now, so the button always acts for the card last given to
    // Set.
    popup._costText =
        Button(content, "purchaseButton", purchase, [&popup] { popup._card->ChestOfferRoll(); })->Caption();
    return popup;
}

void StoreInfo::Set(IngameStoreCard& card) {
    const ConvertableProduct& offer = card.product;
    const bool isChest = offer.convert == ConvertableProduct::Convert::chest;
    const Chest* chest = GetScene().Services().Get<const Economy>().chestList.GetChest(offer.ChestID());

    _card = card;
    _icon->SetPicture(offer.icon);
    _title->SetText(offer.title);
    _costText->SetText(std::to_string(offer.costAmount));
    _oddsDescription->Object().SetActive(isChest);
    // When no chest is found, the description is emptied, so that none remains from an earlier
    // offer.
    _oddsDescription->SetText(chest ? chest->description : "");
    // The parent is switched, not just the text, so that whatever else it holds is hidden along
    // with the number.
    _coinDesctiption->Object().Parent()->SetActive(!isChest);
    _coinDesctiption->SetText(std::to_string(offer.convertedAmount));
    Object().SetActive(true);
}

void StoreInfo::Close() {
    Object().SetActive(false);
}

}  // namespace korvalen

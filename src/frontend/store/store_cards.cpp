/*
 * Draws gem packs and in-game offers as cards of one design and handles their buttons. A gem
 * pack's button goes straight to the PurchaseManager. An in-game offer's button only opens the
 * shared StoreInfo popup, which calls the card's ChestOfferRoll when the purchase is confirmed.
 * Cards refer to their product, and in-game cards to the popup too, without copying, so these must
 * outlive them.
 */
#include "frontend/store/store_cards.h"

#include "client/gui/kit/kit.h"
#include "frontend/economy/item_look.h"
#include "frontend/store/gem_packs.h"
#include "frontend/store/store_info.h"
#include "profile/store/exchange.h"
#include "profile/store/products.h"
#include "profile/store/purchase_manager.h"

namespace korvalen {

using namespace kit;

namespace {

// The common form into which both kinds of offer are put, so that DrawOffer needs to know nothing
// of products.
struct OfferLook {
    std::string title;
    std::string picture;
    std::string goodsIcon;  // empty for a chest, which shows no amount
    int amount = 0;
    ButtonLook price;
};

void DrawOffer(SceneObject& card, const OfferLook& look, std::string buttonName, std::function<void()> onPressed) {
    const Widget window = Group(card).At(kLeft, {8, 4}).Size(360, 324).With<ui::Mask>();
    Rays(window, kWhite.WithAlpha(0.55F), 380);
    // The amount stands under the picture, which leaves the title the room of two lines.
    const bool showsAmount = !look.goodsIcon.empty();
    // The picture is inset further when an amount is shown, so that the two do not overlap.
    Picture(window, "iconDisplay", look.picture)
        .Inset(showsAmount ? ui::Edges{40, 12, 40, 96} : ui::Edges{22, 22, 22, 22});
    if (showsAmount)
        Amount(window, "amount", look.goodsIcon, 70).At(kBottom, {0, 8})->SetText(std::to_string(look.amount));

    // A title too long for one line takes a second at the same size, clear of the card's edge.
    const Widget details = Column(Group(card).Inset({356, 14, 44, 26}), {.spacing = 2});
    const Widget title = Heading(details, "title", look.title, {50}).Height(160);
    // The heading's style is read, changed in one respect and set again, which keeps its size and
    // the rest.
    TextStyle style = title->Style();
    style.wraps = true;
    title->SetStyle(style);

    const Widget button = Button(details, std::move(buttonName), look.price).Size(330, 122);
    // The callback is moved into the handler because it is called long after DrawOffer has
    // returned.
    button->onClick.Subscribe(*button, [button, onPressed = std::move(onPressed)] {
        PlayClickAnimation(*button);
        onPressed();
    });
}

ButtonLook PriceButton(std::string price, std::string icon) {
    return {.caption = std::move(price), .icon = std::move(icon), .color = theme::kConfirm, .textSize = 58};
}

}  // namespace

void StoreCard::Build(SceneObject& parent, const InappProduct& pack, const std::string& price) {
    // The handler below can hold the card by reference because its button is drawn inside the
    // card's own object.
    StoreCard& card = *CardFrame(parent, pack.definitionID, Color::Rgb(0x13909E)).With<StoreCard>(pack);
    DrawOffer(card.Object(), {pack.title, pack.icon, "gem", pack.amount, PriceButton(price, "")},
              "buyButton_" + pack.definitionID, [&card] { card.OnButtonPressed(); });
}

void StoreCard::OnButtonPressed() const {
    if (CanUseStore(GetScene())) PurchaseManager::Instance()->BuyProductID(product.definitionID);
}

void IngameStoreCard::Build(SceneObject& parent, const ConvertableProduct& offer, StoreInfo& popup) {
    // A chest gets another colour and an empty goods icon, which makes DrawOffer leave out the
    // amount. A coin offer with a convertedAmount of 500 shows 500 beside the coin.
    const bool isChest = offer.convert == ConvertableProduct::Convert::chest;
    IngameStoreCard& card =
        *CardFrame(parent, offer.ID, Color::Rgb(isChest ? 0x7A45D6 : 0xD9772B)).With<IngameStoreCard>(offer, popup);
    DrawOffer(card.Object(),
              {offer.title, offer.icon, isChest ? "" : "coin", offer.convertedAmount,
               PriceButton(std::to_string(offer.costAmount), "gem")},
              "convertButton_" + offer.ID, [&card] { card.OnConvertButtonPressed(); });
}

void IngameStoreCard::OnConvertButtonPressed() {
    // No gems are spent here: the popup remembers this card and calls it back.
    if (CanUseStore(GetScene())) _storeInfo.Set(*this);
}

void IngameStoreCard::ChestOfferRoll() const {
    // A refused exchange leaves the popup open. Too few gems sends the player to the gem packs and
    // closes it, and every other result just closes it.
    const Payment payment = Exchange(GetScene(), product);
    if (payment == Payment::TooFewGems) SendToGemPacks();
    if (payment != Payment::Refused) _storeInfo.Close();
}

}  // namespace korvalen

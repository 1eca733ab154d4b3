/*
 * Keeps the garage's cards in step with the collection. SetList creates cards under the locked
 * section, and RefreshAllCards redraws them, moves owned ones across and updates the open preview
 * and the tab's bubble. Refreshes are triggered by gifts, opened chests, a changed coin total and
 * the preview's own buttons.
 */
#include "frontend/garage/cards_handler.h"

#include <algorithm>

#include "client/gui/kit/controls.h"
#include "engine/scene/scene.h"
#include "frontend/garage/card.h"
#include "frontend/garage/card_preview.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/widgets/gift_button.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "profile/catalogue/korvalen_product.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

CardsHandler::CardsHandler(OrvoMenuManager& menu) : _menu(menu), _collection(menu.GetScene()) {}

void CardsHandler::Awake() {
    _menu.onPanelsClosing.Subscribe(*this, [this] { ClosePreview(); });
    _menu.Gift().onRewardGranted.Subscribe(*this, [this] { RefreshAllCards(); });
    LootManager::Instance()->onChestOpened.Subscribe(*this,
                                                     [this](const Chest&, const RolledLoot&) { RefreshAllCards(); });
}

// Coins come from matches, chests, gifts, the store and the server, and decide what can be upgraded.
void CardsHandler::Update() {
    const int coins = GetScene().Services().Get<PlayerAccount>().GetTotalCoin();
    // The new total is stored before the comparison, so one change causes one refresh. The stored
    // total starts at 0, so a player with coins gets a refresh on the first update.
    if (std::exchange(_coinsDrawnFor, coins) != coins) RefreshAllCards();
}

// Called once per kind of item, and adds to the cards already there. Each card keeps a reference
// to its product, so the list has to outlive the cards.
void CardsHandler::SetList(const KorvalenMarketList& list, SceneObject& parent, SceneObject& lockedParent) {
    for (const KorvalenProduct& product : list.products) {
        Card& card = Card::Build(lockedParent, product, _collection);
        _all.push_back({card, parent});
    }
    RefreshAllCards();
}

void CardsHandler::RefreshAllCards() {
    for (const auto& [card, ownedParent] : _all) {
        card->SetDisplay();
        SceneObject& object = card->Object();
        const bool isOwned = _collection.IsDevelopment() || _collection.IsUnlocked(card->linkedProduct);
        // Skipping cards already in place also means that a card is made tappable just once, on
        // its move. Moves go one way, and locked cards do not respond to taps.
        if (!isOwned || object.Parent() == ownedParent.Get()) continue;
        object.SetParent(*ownedParent);
        // The callback holds its own copy of the handle, because a later push_back can relocate
        // the entries of _all.
        kit::Tappable(object, [this, card = card] { OnUseButtonPressed(*card); });
    }
    if (_preview) _preview->SetDisplay();
    CheckNotification();
}

void CardsHandler::CheckNotification() {
    const auto canUpgrade = [this](const Entry& entry) { return _collection.GetCanUpgrade(entry.card->linkedProduct); };
    _menu.garage_notification_bubble->Show(static_cast<int>(std::ranges::count_if(_all, canUpgrade)));
}

void CardsHandler::OnUseButtonPressed(const Card& card) {
    ClosePreview();
    _preview = CardPreview::Build(*_menu.popups, card, *this);
}

void CardsHandler::ClosePreview() {
    // The preview can also destroy itself from its close button without telling this class, hence
    // the test.
    if (_preview) _preview->Object().Destroy();
}

}  // namespace korvalen

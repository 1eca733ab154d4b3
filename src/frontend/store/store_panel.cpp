/*
 * Lays out the store as three sections in one scrolling column and connects it to the menu's
 * events. Chest and coin cards are made at once from the Economy's product list, while gem cards
 * are added as the PurchaseManager offers them. The menu's events close the popup or scroll to a
 * section.
 */
#include "frontend/store/store_panel.h"

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/economy/item_look.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/store/store_cards.h"
#include "frontend/store/store_info.h"
#include "profile/economy/economy.h"
#include "profile/store/purchase_manager.h"

namespace korvalen {

using namespace kit;

namespace {

// Room kept above a section when scrolling to it, so that its heading stays in view.
constexpr float kHeadingRoom = 100;

// Returns the grid for the cards. The heading is a separate object above it and not part of its
// rectangle.
SceneObject& AddSection(SceneObject& content, std::string name, std::string title) {
    SectionHeading(content, std::move(title));
    return Grid(Group(content, std::move(name)).FitHeight(), {776, 346});
}

void ScrollToSection(ui::ScrollView& list, SceneObject& section) {
    const ui::Rect& rect = ui::RectOf(section);
    // Finds the section's upper edge as a distance down the content, whatever its pivot. At y
    // -1250 with height 700 and pivot 0.5, it is 1250 - 350 = 900, so the list scrolls to 800, or
    // to its end if that comes sooner.
    const float top = -rect.AnchoredPosition().y - rect.Size().y * (1 - rect.pivot.y);
    list.ScrollTo(std::min(top - kHeadingRoom, list.MaxOffset()));
}

}  // namespace

void BuildStorePanel(OrvoMenuManager& menu) {
    ui::ScrollView& list = *ScrollArea(Panel(menu.PanelOf(MenuTab::Store)), "store_content").Inset({8, 8, 8, 14});
    SceneObject& content = Column(list.Content().Object(), {.spacing = 12, .padding = {24, 12, 24, 32}});
    SceneObject& chests = AddSection(content, "storeDailyRewards_Panel", "Chests");
    SceneObject& gems = AddSection(content, "storeGems_Panel", "Gems");
    // The gem section starts empty and fills only through onProductOffered, so this text stands in
    // for it until then.
    ShowWhileEmpty(Label(content, "", "The app store cannot be reached.", {.color = theme::kMutedText}).Height(160),
                   gems);
    SceneObject& coins = AddSection(content, "storeGolds_Panel", "Coins");
    Button(Group(content).Height(130), "restorePurchase_Button",
           {.caption = "Restore purchases", .color = theme::kRaised, .textSize = 42},
           [] { PurchaseManager::Instance()->RestorePurchases(); })
        .Width(520)
        .At(kBottom);

    StoreInfo& storeInfo = StoreInfo::Build(*menu.popups);
    // The offer must stay a reference into the Economy's list, because the card keeps it. Anything
    // that is not a chest goes under coins.
    for (const ConvertableProduct& offer : menu.GetScene().Services().Get<const Economy>().ingameProducts.products) {
        IngameStoreCard::Build(offer.convert == ConvertableProduct::Convert::chest ? chests : coins, offer, storeInfo);
    }
    PurchaseManager::Instance()->onProductOffered.Subscribe(
        gems, [&gems](const InappProduct& pack, const std::string& price) { StoreCard::Build(gems, pack, price); });

    // The popup belongs to the menu's popups, not to this panel, so it has to be closed
    // separately.
    menu.onPanelsClosing.Subscribe(storeInfo, [&storeInfo] { storeInfo.Close(); });
    // The captured names are references, so the handlers reach the scene objects themselves after
    // this function has returned.
    menu.onGemOffersWanted.Subscribe(list, [&] { ScrollToSection(list, gems); });
    menu.onCoinOffersWanted.Subscribe(list, [&] { ScrollToSection(list, coins); });
}

}  // namespace korvalen

/*
 * Builds the garage: a strip of tabs on the left and, for each tab, a scrolling panel with an
 * owned and a locked section. Build creates the CardsHandler first, because AddCards hands it both
 * sections of a tab, and it fills them and later moves cards between them. Choosing the cars tab
 * comes last, once both panels are registered.
 */
#include "frontend/garage/garage_panel.h"

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/economy/item_look.h"
#include "frontend/garage/card.h"
#include "frontend/garage/cards_handler.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "profile/catalogue/catalogue.h"

namespace korvalen {

using namespace kit;

namespace {

// Panels start at 300 + 20 = 320, which leaves a gap of 20 beside the strip.
constexpr float kStripWidth = 300;
constexpr float kTabHeight = 224;

// Returns the grid alone, as that is where cards go. The label is tied to the grid and shows only
// while it has no cards, so it comes and goes as cards are moved.
SceneObject& AddSection(SceneObject& content, std::string name, std::string title, std::string whenEmpty) {
    SectionHeading(content, std::move(title));
    SceneObject& grid = Grid(Group(content, std::move(name)).FitHeight(), Card::kSize,
                             {.spacing = 24, .horizontal = Align::Start, .vertical = Align::Start});
    ShowWhileEmpty(Label(content, "", std::move(whenEmpty), {.color = theme::kMutedText}).Height(120), grid);
    return grid;
}

void AddCards(SceneObject& panel, const std::string& kind, std::string contentName, const KorvalenMarketList& list,
              CardsHandler& cards) {
    SceneObject& content = ScrollArea(panel, std::move(contentName)).Inset({8, 8, 8, 14})->Content().Object();
    Column(content, {.spacing = 12, .padding = {32, 12, 32, 32}});
    // The owned section is added first and so stands above the locked one. Names are put together
    // from the kind: "Cars" gives "garageCarsOwned_Panel".
    SceneObject& owned = AddSection(content, "garage" + kind + "Owned_Panel", "Owned",
                                    "None yet. Collect all of an item's cards from chests to unlock it.");
    SceneObject& locked =
        AddSection(content, "garage" + kind + "Locked_Panel", "Found in chests", "You have found them all!");
    cards.SetList(list, owned, locked);
}

}  // namespace

void GaragePanel::Build(OrvoMenuManager& menu) {
    const Catalogue& catalogue = menu.GetScene().Services().Get<const Catalogue>();
    // The handler sits on the menu's object and not on the garage panel, so its updates do not
    // depend on which tab is open.
    auto& cards = menu.Object().Add<CardsHandler>(menu);
    auto& garage = menu.PanelOf(MenuTab::Garage).Add<GaragePanel>();
    // The strip grows with its tabs: two of them take 2 * 224 + 12 + 2 * 12 = 484.
    const Widget strip = Column(Well(garage.Object()).At(kTopLeft).Width(kStripWidth).FitHeight(),
                                {.spacing = 12, .padding = AllRound(12)});

    SceneObject& cars = garage.AddTab(strip, "Cars", "garage");
    AddCards(cars, "Cars", "garage_cars_content", catalogue.carsList, cards);
    AddCards(garage.AddTab(strip, "Stickers", "sticker"), "Stickers", "garage_stickers_content", catalogue.stickerList,
             cards);
    // Hats have no cards in the garage: the hats list is held, and nothing is built from it.
    garage._tabs.Choose(cars);
}

SceneObject& GaragePanel::AddTab(SceneObject& strip, const std::string& kind, const std::string& icon) {
    SceneObject& panel = Panel(Object(), "garage" + kind + "_Panel").Inset({kStripWidth + 20, 0, 0, 0});
    const Widget face =
        Patch(strip, "garage" + kind + "_Button", theme::kNeutral, {.radius = 24, .gradient = 0.22F, .gloss = 0.1F})
            .Height(kTabHeight);
    Icon(face, icon).At(kTop, {0, -18}).Size(128);
    Heading(face, "", kind, {50}).AlongBottom(64, 14);
    // The button and its panel are registered as a pair, so Choose can be given the panel, both
    // here and in Build.
    _tabs.Add(*Tappable(face, [this, &panel] { _tabs.Choose(panel); }), panel);
    return panel;
}

}  // namespace korvalen

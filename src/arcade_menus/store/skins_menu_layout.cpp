// The skins store's screens: the store itself with its tabs and cells, its info popup, the promotion canvas, the daily
// bonus and the notice of an unlock.

#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/store/cell.h"
#include "client/gui/kit/kit.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene.h"
#include "frontend/menu/widgets/notification_bubble.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

// The height is tuned to the list. The panel less its padding, the tabs, the progress bar and two
// gaps leaves 1250 - 120 - 180 - 170 - 80 - 2 * 16 = 668, and two rows take 2 * 310 plus a gap of
// 24 plus 12 of padding above and below, also 668. A change to one of these numbers needs a
// matching change in another, or a row is cut.
constexpr float kStoreHeight = 1250;
// Two whole rows of cells fit between the progress bar and the banner, so that no row stands cut off at the banner's
// edge while the list is at its top; the rest of the rows scroll up into the same window.
constexpr Vec2 kCellSize{300, 310};
// Across, the cells take 3 * 300 + 2 * 24 + 2 * 12 = 972, and the page's side padding adds 72.
constexpr size_t kColumns = 3;
constexpr float kBannerRoom = 180;  // the advert's banner lies over the foot of the screen
constexpr float kPageSpacing = 16;
constexpr float kTabsHeight = 170;
constexpr float kProgressHeight = 80;

// Gathers the handles of one tab while the store is built: the tab lambda fills the first two, the
// grid lambda the other two, and the end of BuildStoreScreen copies them into the menu's members.
struct TabParts {
    Handle<ui::Image> selected, image;
    Handle<SceneObject> mask, holder;
};

}  // namespace

// Each of the five builders leaves its root inactive, so this creates the screens and fills the
// menu's handles without showing anything. The open and close methods use those handles without a
// check, so it has to run before them.
void SkinsMenu::BuildSkinsMenu(SceneObject& canvas) {
    BuildStoreScreen(canvas);
    BuildInfoPopup(canvas);
    BuildPromoCanvas(canvas);
    BuildDailyBonus(canvas);
    BuildNotification(canvas);
}

// Builds the panel a full height, 1250, below its open position, so that it can slide up to
// _storeOpenY. The tabs come first and the cell areas after them, because both write into the same
// TabParts.
void SkinsMenu::BuildStoreScreen(SceneObject& canvas) {
    _storeOpenY = 0;
    const Widget panel = Panel(canvas, "storeAlternatePanel").AlongBottom(kStoreHeight, -kStoreHeight).BlockPointer();
    storeAlternatePanel = panel;
    const Widget page = Column(
        Group(panel), {.spacing = kPageSpacing, .padding = {36, 120, 36, kBannerRoom}, .vertical = Align::Start});
    // The title belongs to the panel, not to the page, so the page's column does not lay it out.
    // It spans from 28 to 118 below the panel's top, just inside the 120 of padding that the page
    // keeps free.
    Localize(Heading(panel, "", "", {theme::kHeadingText}), "store_title").At(kTop, {0, -28}).Size(700, 90);
    // The panel is as wide as the screen, so its close button sits inside the corner.
    CloseButton(panel, "storeCloseButton", [this] { CloseAlternateStorePanel(); }).At(kTopRight, {-24, -24});

    const Widget tabs = TabStrip(page, "storeTabs").Height(kTabsHeight);
    // The click handler comes in as a pointer to a member function and is called on this menu. The
    // returned parts still lack their mask and holder, which grid fills in later.
    const auto tab = [&](std::string name, std::string captionKey, std::string icon, void (SkinsMenu::*onClick)()) {
        const Widget button =
            Localize(Tab(tabs, std::move(name),
                         {.caption = kKeyedCaption, .icon = std::move(icon), .textSize = 46, .hasIconAbove = true},
                         [this, onClick] { (this->*onClick)(); }),
                     std::move(captionKey));
        // The marker of the chosen tab is left out of the button's own layout. Otherwise it would
        // be arranged with the icon and the caption, instead of lying as a thin line at the foot.
        const Widget marker = Patch(button, "", theme::kMain, {.radius = ui::kFullyRound})
                                  .IgnoreLayout()
                                  .At(kBottom, {0, 8})
                                  .Size(160, 12);
        return TabParts{.selected = marker, .image = &button->GetImage()};
    };
    // The order of these four calls is the order of the tabs in the strip, and the variables are
    // not const because grid writes to them below.
    TabParts cars = tab("carsTab", "cars_tab", "garage", &SkinsMenu::OnStoreCarsButtonPressed);
    TabParts hats = tab("hatsTab", "toppers_tab", "hat", &SkinsMenu::OnStoreHatsButtonPressed);
    TabParts stadiums = tab("stadiumsTab", "fields_tab", "field", &SkinsMenu::OnStoreStadiumsButtonPressed);
    TabParts balls = tab("ballsTab", "balls_tab", "ball", &SkinsMenu::OnStoreBallsButtonPressed);
    // Child 0 is the cars tab because that tab was built first; another tab put before it would
    // take over the bubble. OpenNotificationPanel lights this bubble when a skin is unlocked.
    store2NotifyBubble = NotificationBubble::Build(tabs->Object().Child(0), "store2NotifyBubble");

    // The skins that the player has, of all there are.
    const Widget progress =
        Row(RaisedPanel(page, "skinsProgress").Height(kProgressHeight), {.padding = {28, 0, 28, 0}});
    Icon(progress, "garage").Size(80);
    Localize(Label(progress, "", "", {theme::kSmallText, Align::Start}), "cars_unlocked").Width(300);
    // The fill and the count share one group, so the text lies over the bar instead of beside it.
    const Widget bar = Group(progress).Height(54);
    store2SkinsSliderFill = ProgressBar(bar, "store2SkinsSliderFill", theme::kConfirm);
    store2SkinsSliderText = Heading(bar, "store2SkinsSliderText", "", {40});

    const Widget list = ScrollArea(page, "storeCells");
    mainScrollRect = list;
    // Only the chosen tab's cells are active, so the column is as long as they are and starts at its top.
    SceneObject& content = Column(list->Content().Object(), {.vertical = Align::Start}).Object();
    // Makes the content of one tab: a mask that holds both the grid of cells and the note for an
    // empty grid. Switching the mask off thus hides the two together, and the inactive mask takes
    // no height in the scrolled column.
    const auto grid = [&](TabParts& parts, std::string mask, std::string holder, std::string_view icon,
                          std::string emptyKey) {
        parts.mask = Column(Group(content, std::move(mask)).FitHeight(), {.vertical = Align::Start}).Object();
        // The height follows the number of rows, and so does the mask's, which lets the scroll
        // area know how far it can go.
        parts.holder = Grid(Group(*parts.mask, std::move(holder)).FitHeight(), kCellSize,
                            {.spacing = 24, .padding = AllRound(12), .vertical = Align::Start}, kColumns);
        Localize(EmptyNote(*parts.mask, *parts.holder, icon, ""), std::move(emptyKey));
    };
    grid(cars, "maskCars", "storeCellHolder", "garage", "no_cars");
    grid(hats, "maskHats", "storeHatCellHolder", "hat", "no_toppers");
    grid(stadiums, "maskStadiums", "storeArenaCellHolder", "store", "no_fields");
    grid(balls, "maskBalls", "storeBallCellHolder", "ball", "no_balls");

    // The stickers have no items of their own here, so their tab is not shown.
    const Widget stickers = Group(panel, "stickersTab").Hidden();
    stickersSelectedImage = Patch(stickers, "", theme::kMain);
    stickersImage = Icon(stickers, "sticker");
    maskStickers = Group(content, "maskStickers").Hidden();

    // The parts are locals of this method, so the handles that the menu needs later are copied
    // into its members, tab by tab.
    carsSelectedImage = cars.selected, carsImage = cars.image, maskCars = cars.mask, storeCellHolder = cars.holder;
    hatsSelectedImage = hats.selected, hatsImage = hats.image, maskHats = hats.mask, storeHatCellHolder = hats.holder;
    stadiumsSelectedImage = stadiums.selected, stadiumsImage = stadiums.image, maskStadiums = stadiums.mask;
    storeArenaCellHolder = stadiums.holder;
    ballsSelectedImage = balls.selected, ballsImage = balls.image, maskBalls = balls.mask;
    storeBallCellHolder = balls.holder;
    panel.Object().SetActive(false);
}

// Builds one cell under the holder and returns its component, which lives on the card's object.
// The card sets no size and relies on the holder's layout for it; the store's grids give 300 by
// 310. Nothing is hidden here: badge, lock, price, glow and selection frame all start active, so
// the caller has to set each of them for its item.
Cell& SkinsMenu::BuildCell(SceneObject& holder) {
    const Widget card = RaisedPanel(holder, "cell");
    Cell& cell = card.Object().Add<Cell>();
    // The tap has an empty handler at this point; what a tap does depends on the item, which is
    // not known here.
    cell.ownButton = Tappable(card, {});
    // The 76 kept free at the foot is the strip of the info bubble and the price. In a card of 300
    // by 310 the well is 268 wide and 218 high.
    const Widget well = Well(card).Inset({16, 16, 16, 76});
    cell.icon = Picture(well, "icon", "").Inset(8);
    // The blocker has the same inset as the icon and is added after it, so it covers it exactly.
    // Its dark tint lets a little of the icon through, and its upward fill allows it to cover just
    // a part of the icon.
    cell.blocker = Picture(well, "blocker", "").Inset(8);
    cell.blocker->SetColor(theme::kInk.WithAlpha(0.85F));
    cell.blocker->SetFillDirection(ui::Fill::Direction::Upward);
    // The lock is a child of the blocker, so hiding the blocker removes both.
    Icon(cell.blocker->Object(), "lock").At(kCenter).Size(90);

    cell.infoBubble = Group(card, "infoBubble").AlongBottom(76);
    cell.infoText = Label(*cell.infoBubble, "infoText", "", {34}).Inset({10, 0, 10, 8});
    // The price takes the same strip as the info bubble, so at most one of the two should be
    // active in a cell.
    cell.costDisplay = Row(Group(card, "costDisplay").AlongBottom(76), {.spacing = 8});
    Icon(*cell.costDisplay, "coin").Size(56);
    cell.costText = Heading(*cell.costDisplay, "costText", "", {44}).Width(150);
    cell.premiumDisplay = Icon(card, "star").At(kTopRight, {-10, -10}).Size(70);
    // In spite of the handle's name, the badge carries the caption of new_marker, so showing it
    // marks the item as new.
    cell.usedDisplay = Patch(card, "usedDisplay", theme::kCancel, {.radius = ui::kFullyRound, .gradient = 0.3F})
                           .At(kTopLeft, {-8, 8})
                           .Size(120, 56);
    Localize(Heading(*cell.usedDisplay, "", "", {34}), "new_marker");
    cell.lightRay = Glow(card, theme::kMain.WithAlpha(0.6F), 300).At(kCenter);
    // The negative inset makes the frame stand 6 outside the card on each side. With 24 between
    // cells, two framed neighbours would still be 12 apart.
    const Widget selected = Patch(card, "selectedIndicator", theme::kMain, {.radius = 36, .thickness = 10}).Inset(-6);
    Icon(selected, "check").At(kBottomRight, {10, -10}).Size(72);
    cell.selectedIndicator = selected;
    return cell;
}

// The dimmer and the popup share one holder, so activating or hiding the holder moves them
// together. The popup has a handle of its own for work on it apart from the dimmer.
void SkinsMenu::BuildInfoPopup(SceneObject& canvas) {
    const Widget holder = Group(canvas, "store2InfoPanelHolder");
    store2InfoPanelHolder = holder;
    Dimmer(holder);
    const Widget pop = PopupPanel(holder, 820);
    store2InfoPop = pop.Object();
    Localize(PanelTitle(pop, "", ""), "locked_title");
    CloseButton(pop, "store2CloseButton", [this] { CloseStore2Panel(); });
    store2SpinnerIcon = Picture(Well(pop).Size(420, 420), "store2SpinnerIcon", "").Inset(16);

    const Widget info = Column(Group(pop, "store2InfoDisplay").Height(200), {.spacing = 20});
    store2InfoDisplay = info;
    store2SpinnerDisplayText = Heading(info, "store2SpinnerDisplayText", "", {60}).Height(80);
    const Widget bar = Group(info).Size(620, 60);
    store2SpinnerSliderFiller = ProgressBar(bar, "store2SpinnerSliderFiller", theme::kConfirm);
    store2SpinnerSliderDisplayText = Heading(bar, "store2SpinnerSliderDisplayText", "", {42});

    // Only for items that cost coins or videos, of which the shipped store has none.
    const Widget coins = Group(pop, "store2CoinDisplay").Height(170).Hidden();
    store2CoinDisplay = coins;
    const Widget buy = Button(coins, "store2CoinButton", {.caption = "0", .icon = "coin", .color = theme::kConfirm},
                              [this] { OnBuySkinButtonPressed(); })
                           .At(kCenter)
                           .Size(420, 150);
    // The two lists are filled in step, so one index gives a button and its caption. They grow
    // with each build and are not cleared here, so the popup should be built once.
    store2CoinButtons.push_back(buy);
    store2CoinText.push_back(&buy->Caption());
    const Widget rewarded = Localize(Button(pop, "store2RewardedButton",
                                            {.caption = kKeyedCaption, .icon = "video", .color = theme::kConfirm},
                                            [this] { OnStore2RewardedButtonPressed(); }),
                                     "watch_button")
                                .Size(420, 150)
                                .Hidden();
    store2RewardedButton = rewarded;
    store2RewardedImage = &rewarded->GetImage();
    // These three groups have no content; they are hidden, and exist so that their handles are not
    // empty.
    buyButtonOnly = Group(pop, "buyButtonOnly").Hidden();
    buyTryButtonsTogether = Group(pop, "buyTryButtonsTogether").Hidden();
    tryButtonOnly = Group(pop, "tryButtonOnly").Hidden();
    Localize(Paragraph(pop, "", "", {.size = theme::kSmallText, .color = theme::kMutedText}), "locked_text")
        .FitHeight();
    holder.Object().SetActive(false);
}

// Builds the offer together with the camera that films the car behind it. The root is a canvas
// group because OpenPromoCanvas and ClosePromoCanvas work with its alpha.
void SkinsMenu::BuildPromoCanvas(SceneObject& canvas) {
    const Widget group = Group(canvas, "promoCanvas").With<ui::CanvasGroup>();
    promoCanvas = group;
    // The upper part is left clear for the promotion camera's look at the car.
    promoRenderer = Glow(group, theme::kMain.WithAlpha(0.35F), 900).At(kTop, {0, -380}).Hidden();
    const Widget panel = Column(Panel(group, "promoPanel").AlongBottom(1280).BlockPointer(),
                                {.spacing = 26, .padding = {60, 110, 60, kBannerRoom}, .vertical = Align::Start});
    Localize(Heading(panel, "", "", {theme::kTitleText}), "promo_title").Height(130);
    // What the offer brings, each shown while the player lacks it.
    const auto perk = [&](std::string name, std::string_view icon, std::string key) {
        const Widget row = Row(RaisedPanel(panel, std::move(name)).Height(120), {.padding = {36, 0, 36, 0}});
        Icon(row, icon).Size(90);
        Localize(Label(row, "", "", {.align = Align::Start}), std::move(key));
        return Handle<SceneObject>(row.Object());
    };
    vipPromobutton = perk("vipPromobutton", "star", "promo_premium_cars");
    noAdsButton = perk("noAdsButton", "video", "promo_no_adverts");
    promoText = Heading(panel, "promoText", "", {.size = 64, .color = theme::kMain}).Height(90);
    monthlyPromoText = Label(panel, "monthlyPromoText", "", {.color = theme::kMutedText}).Height(70);
    Localize(Paragraph(panel, "", "", {.size = theme::kSmallText, .color = theme::kMutedText}), "promo_where")
        .FitHeight();
    CloseButton(panel.Object(), "promoCloseButton", [this] { ClosePromoCanvas(); }).At(kTopRight, {-24, -24});

    // The cast holds because the object that runs this is the MenuManager, of which the skins menu
    // is a base. The camera hangs on the scene's root and not on the canvas, so hiding the canvas
    // does not switch it off and ClosePromoCanvas has to do that itself.
    SceneObject& camera = static_cast<MenuManager&>(*this).GetScene().Root().AddChild("promoCam");
    // It looks below the car, to hold it in the band above the panel.
    camera.SetPosition({0, 10, -8});
    promoCam = camera.Add<VirtualCamera>();
    // With a target at the origin, the camera at height 10 and 8 behind aims 16.3 down over 8
    // forward, about 64 degrees. Aiming at the car itself would take about 51, so the car appears
    // some 13 degrees above the middle of the picture.
    promoCam->lookOffset = {0, -6.3F, 0};
    promoCam->lens.fieldOfView = 45;
    camera.SetActive(false);
    // Gives the offer its first prices. It has to follow the creation of promoText and
    // monthlyPromoText, since it writes into both at once, and it needs the localization manager
    // to exist.
    SetPromoText("4.99", "0.99");
    group.Object().SetActive(false);
}

void SkinsMenu::BuildDailyBonus(SceneObject& canvas) {
    const Widget group = Group(canvas, "dailyBonusBackground").With<ui::CanvasGroup>();
    dailyBonusBackground = group;
    Dimmer(group);
    // The popup rests at the centre, position zero, which is where OpenDailyBonusPanel's tween
    // ends after rising from below.
    const Widget pop =
        Column(Panel(group, "dailyBonusPopUp").At(kCenter).Size(820, 720), {.spacing = 30, .padding = AllRound(60)});
    dailyBonusPopUp = pop;
    Localize(PanelTitle(pop, "", ""), "daily_bonus_title");
    Icon(pop, "gift").Size(240);
    Localize(Paragraph(pop, "", ""), "daily_bonus_text").FitHeight();
    // Closing goes through the MenuManager's instance, so the handler captures nothing of this
    // menu.
    CloseButton(pop, "dailyBonusCloseButton", [] { MenuManager::Instance()->CloseDailyBonusPanel(); });
    // OpenDailyBonusPanel fades the group to 1 from whatever alpha it has, so it has to start at 0
    // for the first fade to be seen.
    group->SetAlpha(0);
    group.Object().SetActive(false);
}

// The banner waits 250 above its place at the top. Being 200 high, it ends 50 above the screen's
// edge and is out of view. The distance matches kDrop in OpenNotificationPanel, which slides it
// down to 0 and back.
void SkinsMenu::BuildNotification(SceneObject& canvas) {
    const Widget banner = RaisedPanel(canvas, "notificationPanel").At(kTop, {0, 250}).Size(900, 200);
    notificationPanel = banner;
    // The whole banner is the button, and its content is laid out inside the tappable object.
    const Widget row =
        Row(Tappable(banner, [this] { OnNotificationButtonPressed(); }).Object(), {.padding = {30, 0, 30, 0}});
    notificationImage = Picture(Well(row).Size(160, 160), "notificationImage", "").Inset(8);
    const Widget words = Column(Group(row), {.spacing = 0});
    Localize(Heading(words, "", "", {60}), "skin_unlocked_title").Height(80);
    Localize(Label(words, "", "", {.size = theme::kSmallText, .color = theme::kMutedText}), "skin_unlocked_text")
        .Height(56);
    banner.Object().SetActive(false);
}

}  // namespace korvalen::arcade

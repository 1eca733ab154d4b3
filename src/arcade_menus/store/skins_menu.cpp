/*
 * Drives the choice of car on the main menu and the store screen with its info popup. The arrows,
 * the random draw and the notice all end in SelectSkin, which saves the index, respawns the car
 * and then lets ShowStorePanel set the lock information and the Play button. The store is built as
 * cells from the market lists, and a locked cell opens the popup, which remembers that cell so
 * that a purchase can refresh and press it. Opening and closing the store are opposite slides that
 * cancel each other's panel tween by id.
 */
#include "arcade_menus/store/skins_menu.h"

#include <algorithm>

#include <fmt/format.h>

#include "arcade/ball/ball.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/settings/localization_manager.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/store/cell.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "client/car/car_root.h"
#include "client/gui/kit/theme.h"
#include "engine/camera/virtual_camera.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"

namespace korvalen::arcade {

namespace {

constexpr float kStoreSlide = 0.5F;
// Taken from the store's open position to get its closed one: an open Y of 100 closes to -1150.
constexpr float kStoreRise = 1250;
// Far enough that the season panel, with the title that stands out of its top, leaves the screen whole while the
// store is open: one cut by the screen's top edge looked broken, and the car above the store needs the room.
constexpr float kSeasonPanelRise = 700;
// The opacity of the tabs that are not selected.
constexpr float kDimmedTab = 0.5F;

SpinnerMarketList& Skins() {
    return GameManager::Instance()->markets.spinnerMarketList;
}

bool IsRewardedReady() {
    // Without an ads manager the answer is false, which keeps the rewarded buttons switched off.
    const Handle<AdsManager>& ads = AdsManager::Instance();
    return ads && ads->IsRewardedReady();
}

int ValidSkin(int index) {
    // With 8 products, 7 is kept, while 8 and -1 become 0. The arrows count prefabs, not products,
    // so an index from them may lie outside this list. An empty list also gives 0, so whoever uses
    // the result as an index needs at least one product.
    return index >= 0 && index < std::ssize(Skins().products) ? index : 0;
}

// The colour of the image two levels up, which is what a switched-off control fades into.
Color BackgroundOf(const Component& graphic) {
    SceneObject* parent = graphic.Object().Parent();
    SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    // Where either level or the image is missing, the theme's panel colour stands in.
    const ui::Image* background = grandparent ? grandparent->Get<ui::Image>() : nullptr;
    return background ? background->GetColor() : theme::kPanel;
}

void Enable(ui::Button& button, ui::Image& image, bool isEnabled) {
    image.SetColor(isEnabled ? kWhite : BackgroundOf(image));
    button.SetInteractable(isEnabled);
}

// What the store says of the ball is shown only on its own tab.
void ShowBall(bool isShown) {
    // A ball without a child named "skin" is left as it is.
    if (SceneObject* skin = GameManager::Instance()->ball->Object().Find("skin")) skin->SetActive(isShown);
}

// Pops: swells past full size, and settles.
void Pop(SceneObject& object, float swell, float swellSeconds, float settleSeconds, float settleDelay) {
    // Both tweens are started at once, so the delay has to cover the swelling. With 0.1 seconds of
    // swelling and a delay of 0.1, the settling begins just as the swelling ends.
    tween::Scale(object, swell, swellSeconds).SetEase(Ease::Linear).SetId("info_in");
    tween::Scale(object, 1, settleSeconds).SetEase(Ease::OutCubic).SetDelay(settleDelay).SetId("info_out");
}

}  // namespace

UIDisplay SkinsMenu::DisplayOf(SpinnerProduct& product) {
    const std::vector<std::string>& unlocked = DataManager::Instance()->GetAllUnlockedSpinners();
    // The last id in the unlocked list counts as the newest. The emptiness test must precede
    // back(), which is undefined on an empty vector.
    if (notifyBubble && notifyBubble->Object().IsActive() && !unlocked.empty() && product.itemType == ItemType::car &&
        unlocked.back() == product.storeID)
        notifyBubble->Show(0);
    return product.GetUIDisplay(*DataManager::Instance());
}

void SkinsMenu::ShowStorePanel(int currentIndex) {
    // Only the product lookup falls back to 0; the caller's index, the saved skin and the spawned
    // car are not corrected here.
    SpinnerProduct& product = Skins().products[ValidSkin(currentIndex)];
    const UIDisplay display = DisplayOf(product);
    const bool isLocked = display.openPanel;
    if (isLocked) {
        // The current player takes the locked look, so the car must already have been spawned for
        // this skin.
        if (const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer)
            car->carRoot->ChangeToLockedColor();
        storeInfoHolder->SetActive(true);

        SceneObject& questionMark = *stoteInfoHolder_questionMark;
        // The mark shrinks away in 0.1 seconds and grows back from 0.3 to 0.6, after the holder's
        // own pop has settled at 0.3. For a premium item it stays at zero, as there is no second
        // tween.
        tween::Scale(questionMark, 0, 0.1F).SetEase(Ease::Linear).SetId("info_in");
        if (!display.isPremium)
            tween::Scale(questionMark, 1, 0.3F).SetEase(Ease::OutCubic).SetDelay(0.3F).SetId("info_out");
        Pop(*storeInfoHolder, 1.2F, 0.1F, 0.2F, 0.1F);

        storeDisplayText->SetText(display.infoString);
        storeSlider->SetFillAmount(display.sliderAmount);
        storeSliderOwnNeedText->SetText(display.sliderTextUI);
        ShowItemIcon(*storeSpinnerImage, display.icon);
        Enable(*rewardedButton, *rewardedImage, IsRewardedReady());

        // Hiding the parent takes away the whole progress bar, not just its fill; a premium item
        // shows no progress.
        storeSlider->Object().Parent()->SetActive(!display.isPremium);
        storeSliderOwnNeedText->Object().SetActive(!display.isPremium);
        storeRewardedButton->SetActive(display.isRewarded);
    } else {
        storeInfoHolder->SetActive(false);
    }
    // Runs for locked and unlocked cars alike, so that moving on from a locked car gives Play
    // back.
    SetPlayButtonInteractive(!isLocked, display.isPremium);
}

void SkinsMenu::SetPlayButtonInteractive(bool state, bool premium) {
    MenuManager& menu = Menu();
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // There are three outcomes. An unlocked car shows the play text, a locked premium one stays
    // pressable with the membership text, and any other locked car shows the lock and takes no
    // press.
    playButton->SetInteractable(state || premium);
    playButtonTextObject->SetActive(state || premium);
    playButtonLockImageObject->SetActive(!state && !premium);
    if (state) playButtonText->SetText(texts.GetLocalizedString("play_button"));
    if (!state && premium) playButtonText->SetText(texts.GetLocalizedString("premium_membership"));
    // True for any locked car, premium or not; a locked car that is not premium has its button
    // switched off above.
    menu.playButtonIsPremium = !state;
    // Colour 1 is used only when the car is both locked and premium, so an unlocked premium car
    // keeps colour 0. With fewer than two colours the image is left alone.
    if (playButtonColors.size() >= 2) playButtonImage->SetColor(playButtonColors[!state && premium ? 1 : 0]);

    // The cup is played in the same car, and takes no locked one.
    if (const Handle<ui::Button>& cup = TournamentManager::Instance()->tournamentPlayButton)
        cup->SetInteractable(state);
}

// A model allows a colour of the player's choice unless its rig says otherwise; a locked car takes its unlit look,
// which allows none.
void SkinsMenu::ColorPaletteButonStateCheck(int index) {
    const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer;
    // The rig is asked only when the index is the saved skin, since the car on the turntable says
    // nothing about another one. With no car the button stays on.
    const bool canChange = !car || index != DataManager::Instance()->GetSkinID() || car->carRoot->colorChange;
    Enable(*colorPaletButton, *colorPaletImage, canChange);
}

void SkinsMenu::SelectSkin(int index) {
    PlayersManager::Instance()->Reset();
    storeCurrentIndex = index;
    // Saved even when the skin is locked, because the arrows step on from the saved index.
    // ShowStorePanel then keeps a locked car from being played.
    DataManager::Instance()->SetSkinID(index);
    GameManager::Instance()->SpawnPlayer(false, 1);
    ShowStorePanel(index);
    // Comes after ShowStorePanel, which may give the car its locked look and with it forbid a
    // colour.
    ColorPaletteButonStateCheck(index);
}

void SkinsMenu::OnLeftArrowPressed() {
    const int last = static_cast<int>(GameManager::Instance()->content.spinnersPrefab.size()) - 1;
    const int index = DataManager::Instance()->GetSkinID() - 1;
    // Wraps from the first car to the last. With five prefabs, 0 gives -1 and so 4, while a saved
    // index of 9 gives 8 and is cut to 4.
    SelectSkin(index < 0 ? last : std::min(index, last));
}

void SkinsMenu::OnRightArrowPressed() {
    const int last = static_cast<int>(GameManager::Instance()->content.spinnersPrefab.size()) - 1;
    const int index = DataManager::Instance()->GetSkinID() + 1;
    // Wraps from the last car to the first: with five prefabs, 4 gives 5 and so 0. A negative
    // result also starts again at 0.
    SelectSkin(index > last || index < 0 ? 0 : index);
}

// Draws among the unlocked skins other than the present one, when there are any; ids that the catalogue does not hold
// are passed over.
void SkinsMenu::RandomSkin() {
    std::vector<int> places;
    for (const std::string& id : DataManager::Instance()->GetAllUnlockedSpinners()) {
        if (const std::optional<int> index = Skins().IndexOf(id)) places.push_back(*index);
    }
    if (places.empty()) return;
    std::vector<int> others = places;
    // With places 0, 2 and 5 unlocked and 2 present, the draw is between 0 and 5. If 2 is the only
    // one, nothing is left here, and the full list below gives 2 again.
    std::erase(others, storeCurrentIndex);
    const int index = Menu().GetScene().GetRandom().Pick(others.empty() ? places : others);
    MarkCell(index);
    SelectSkin(index);
}

void SkinsMenu::OnNotificationButtonPressed() {
    // The bubble is cleared before the lookup, so it goes even when there is no skin to select.
    store2NotifyBubble->Show(0);
    const std::vector<std::string>& unlocked = DataManager::Instance()->GetAllUnlockedSpinners();
    // The newest unlock is the last id. An empty list, or an id that the catalogue does not hold,
    // gives no index, and the present car stays.
    const std::optional<int> index = unlocked.empty() ? std::nullopt : Skins().IndexOf(unlocked.back());
    if (!index) return;
    MarkCell(*index);
    SelectSkin(*index);
}

void SkinsMenu::MarkCell(int index) {
    // Goes through the car cells only, and passes over children that are not cells. Each cell's
    // selection mark is set or removed, but only the chosen one is flagged as used and loses its
    // marker.
    for (const std::unique_ptr<SceneObject>& child : storeCellHolder->Children()) {
        Cell* cell = child->Get<Cell>();
        if (!cell) continue;
        cell->selectedIndicator->SetActive(cell->index == index);
        if (cell->index != index) continue;
        DataManager::Instance()->SetSpinnerSKUIsUsed(cell->skuID, true);
        cell->usedDisplay->SetActive(false);
    }
}

void SkinsMenu::SetSkinsStore() {
    storeCellHolder->DestroyChildren();
    // The popup may refer to a cell that is being destroyed, so it is closed along with the
    // rebuild.
    CloseStore2Panel();
    const MarketLists& markets = GameManager::Instance()->markets;
    const std::pair<ItemType, Handle<SceneObject>> holders[] = {{ItemType::car, storeCellHolder},
                                                                {ItemType::topper, storeHatCellHolder},
                                                                {ItemType::arena, storeArenaCellHolder},
                                                                {ItemType::ball, storeBallCellHolder}};
    for (const auto& [type, holder] : holders) {
        holder->DestroyChildren();
        const std::vector<SpinnerProduct>& products = markets.Of(type).products;
        // The cell keeps its place in the product list as its index, and a press later uses it to
        // find the product again, so cells have to be rebuilt if the list's order changes.
        for (int index = 0; index < std::ssize(products); ++index)
            BuildCell(*holder).Init(products[index].storeID, index, type);
    }
}

void SkinsMenu::UpdateSkinSlider() {
    const auto unlocked = static_cast<int>(DataManager::Instance()->GetAllUnlockedSpinners().size());
    const auto total = static_cast<int>(Skins().products.size());
    // The casts avoid integer division, which would give 0 until everything is unlocked: 3 of 12
    // fills 0.25. An empty catalogue fills nothing instead of dividing by zero.
    store2SkinsSliderFill->SetFillAmount(total > 0 ? static_cast<float>(unlocked) / static_cast<float>(total) : 0);
    store2SkinsSliderText->SetText(fmt::format("{}/{}", unlocked, total));
}

void SkinsMenu::OpenStore2Panel(const std::string& icon, const std::string& displayString, float sliderAmount,
                                const std::string& sliderDisplay, bool isRewarded, const std::string& skuID,
                                Cell& thisCell, bool isCoin) {
    ShowItemIcon(*store2SpinnerIcon, icon);
    store2SpinnerDisplayText->SetText(displayString);
    store2SpinnerSliderFiller->SetFillAmount(sliderAmount);
    store2SpinnerSliderDisplayText->SetText(sliderDisplay);
    store2RewardedButton->Object().SetActive(isRewarded && !isCoin);
    // Kept for OnBuySkinButtonPressed, which takes no arguments and works on whatever item the
    // popup was last opened for.
    store2ButtonParamSku = skuID;
    store2ButtonParamCell = thisCell;

    // The scale is put back to 1 first, so that a popup reopened in the middle of its animation
    // starts from full size. It then swells for 0.1 seconds and settles in the next 0.1.
    store2InfoPop->SetLocalScale(1);
    store2InfoPanelHolder->SetActive(true);
    tween::Scale(*store2InfoPop, 1.2F, 0.1F).SetEase(Ease::Linear);
    tween::Scale(*store2InfoPop, 1, 0.1F).SetEase(Ease::OutCubic).SetDelay(0.1F);

    store2InfoDisplay->SetActive(!isCoin);
    store2CoinDisplay->SetActive(isCoin);
    buyButtonOnly->SetActive(false);
    buyTryButtonsTogether->SetActive(false);
    tryButtonOnly->SetActive(false);
    if (isCoin) {
        const SpinnerProduct* product = Skins().Find(skuID);
        ChangeStore2RewardedButtons(displayString, product ? product->need : 0);
    }
    Enable(*store2RewardedButton, *store2RewardedImage, IsRewardedReady());
}

void SkinsMenu::CloseStore2Panel() {
    // Only hides the popup; the remembered item and cell stay until the next opening replaces
    // them.
    store2InfoPanelHolder->SetActive(false);
}

void SkinsMenu::ChangeStore2RewardedButtons(const std::string& display, int need) {
    // Having exactly the price is enough: for a need of 500, 500 coins keep the buttons on, and
    // 499 switch them off and fade their texts into the background.
    const bool canPay = DataManager::Instance()->GetCoinCount() >= need;
    for (const Handle<ui::Text>& text : store2CoinText) {
        text->SetText(display);
        text->SetColor(canPay ? kWhite : BackgroundOf(*text));
    }
    for (const Handle<ui::Button>& button : store2CoinButtons) button->SetInteractable(canPay);
}

void SkinsMenu::OnBuySkinButtonPressed() {
    Skins().BuyProduct(store2ButtonParamSku);
    // The handle is empty when no cell has been remembered, and then there is nothing to refresh
    // or put on.
    if (!store2ButtonParamCell) return;
    Cell& cell = *store2ButtonParamCell;
    // Init reads the lock state again after the purchase, since the press below goes by the cell's
    // stored fields. If the item is now unlocked, the press puts it on and closes the popup; if it
    // is still locked, the press takes the locked path again.
    cell.Init(cell.skuID, cell.index, ItemType::car);
    cell.OnSpinnerButtonPressed();
}

void SkinsMenu::RewardedButtonOnState() {
    // The main menu's button and the popup's are switched together here and in
    // RewardedButtonOffState, so the two agree whichever of them was pressed.
    rewardedImage->SetColor(kWhite);
    store2RewardedImage->SetColor(kWhite);
    rewardedButton->SetInteractable(true);
    store2RewardedButton->SetInteractable(true);
}

void SkinsMenu::RewardedButtonOffState() {
    Enable(*rewardedButton, *rewardedImage, false);
    Enable(*store2RewardedButton, *store2RewardedImage, false);
}

void SkinsMenu::OpenAlternateStorePanel() {
    for (const Handle<SceneObject>& object :
         {garageButtonObject, headHolder, iphoneXResponsivePanel, vipPromobutton, noAdsButton})
        object->SetActive(false);
    // The colour is chosen on the main menu; in the store its button would stand over the store's edge.
    colorPaletButton->Object().SetActive(false);
    // Recorded only once. Reading it again while the panel is still sliding back would take a
    // halfway position as its home, and the panel would drift at each opening.
    if (!_seasonPanelDefault) _seasonPanelDefault = ui::RectOf(*Menu().seasonPanel).AnchoredPosition();
    tween::AnchoredPosition(ui::RectOf(*Menu().seasonPanel), *_seasonPanelDefault + Vec2(0, kSeasonPanelRise),
                            kStoreSlide)
        .SetEase(Ease::OutExpo)
        .SetId("season_panel_open");
    store2NotifyBubble->Show(0);
    // Must be read before the cars tab is selected below, because selecting it scrolls the list to
    // its start. Closing the store restores this position.
    cellHolderDefaultPos = mainScrollRect->Content().AnchoredPosition();
    UpdateSkinSlider();
    OnStoreCarsButtonPressed();

    storeAlternatePanel->SetActive(true);
    // A closing slide still under way would switch the panel off when it completed, even though
    // the store had just been opened again.
    Menu().GetScene().GetTweens().Kill("store_panel_close");
    tween::AnchoredY(ui::RectOf(*storeAlternatePanel), _storeOpenY, kStoreSlide)
        .SetEase(Ease::OutExpo)
        .SetId("store_panel_open");
}

void SkinsMenu::CloseAlternateStorePanel() {
    const DataManager& profile = *DataManager::Instance();
    headHolder->SetActive(true);
    garageButtonObject->SetActive(true);
    colorPaletButton->Object().SetActive(true);
    iphoneXResponsivePanel->SetActive(true);
    // These two offers were hidden on opening and come back only for a player who is not a VIP;
    // the one for removing ads also stays hidden once that has been bought.
    if (!profile.GetIsVIP()) {
        vipPromobutton->SetActive(true);
        noAdsButton->SetActive(!profile.GetHasPurchasedRemoveAds());
    }
    // Empty until the store has been opened for the first time, and then there is no position to
    // return to.
    if (_seasonPanelDefault) {
        tween::AnchoredPosition(ui::RectOf(*Menu().seasonPanel), *_seasonPanelDefault, kStoreSlide)
            .SetEase(Ease::OutExpo)
            .SetId("season_panel_close");
    }
    ShowBall(false);
    // The store's cameras are all switched off without choosing another here, which leaves the
    // view to the cameras outside the store.
    for (const Handle<VirtualCamera>& camera : StoreCameras()) camera->Object().SetActive(false);

    Menu().GetScene().GetTweens().Kill("store_panel_open");
    // The panel stays active until the slide ends, so that it can be seen leaving. During that
    // half second, Cell::Init still treats the store as open.
    tween::AnchoredY(ui::RectOf(*storeAlternatePanel), _storeOpenY - kStoreRise, kStoreSlide)
        .SetEase(Ease::OutExpo)
        .SetId("store_panel_close")
        .OnComplete([this] { storeAlternatePanel->SetActive(false); });
    mainScrollRect->Content().SetAnchoredPosition(cellHolderDefaultPos);
}

std::vector<Handle<VirtualCamera>> SkinsMenu::StoreCameras() const {
    const MatchCameras& cameras = *GameManager::Instance()->cameras;
    return {cameras.storeCarCam, cameras.storeHatCam, cameras.storeStadiumCam, cameras.storeBallCam};
}

void SkinsMenu::SelectTab(ItemType tab, bool isStickers) {
    GameManager& game = *GameManager::Instance();
    const MatchCameras& cameras = *game.cameras;
    // Stickers have no item type of their own, so the flag overrides the tab throughout this
    // method, and they share the car's camera.
    ShowBall(tab == ItemType::ball && !isStickers);

    Handle<VirtualCamera> shown = cameras.storeCarCam;
    if (!isStickers && tab == ItemType::topper) shown = cameras.storeHatCam;
    if (!isStickers && tab == ItemType::arena) shown = cameras.storeStadiumCam;
    if (!isStickers && tab == ItemType::ball) shown = cameras.storeBallCam;
    // All four are switched off before the chosen one is switched on, so one store camera remains
    // active whichever tab was shown before.
    for (const Handle<VirtualCamera>& camera : StoreCameras()) camera->Object().SetActive(false);
    shown->Object().SetActive(true);

    struct Tab {
        Handle<ui::Image> selected, image;
        Handle<SceneObject> mask;
        bool isOwn;
    };
    const Tab tabs[] = {{carsSelectedImage, carsImage, maskCars, !isStickers && tab == ItemType::car},
                        {hatsSelectedImage, hatsImage, maskHats, !isStickers && tab == ItemType::topper},
                        {stadiumsSelectedImage, stadiumsImage, maskStadiums, !isStickers && tab == ItemType::arena},
                        {ballsSelectedImage, ballsImage, maskBalls, !isStickers && tab == ItemType::ball},
                        {stickersSelectedImage, stickersImage, maskStickers, isStickers}};
    // Each row's flag is true for one tab only, so the same pass lights the new tab and dims the
    // one left behind.
    for (const Tab& each : tabs) {
        each.selected->SetEnabled(each.isOwn);
        each.image->SetAlpha(each.isOwn ? 1 : kDimmedTab);
        each.mask->SetActive(each.isOwn);
    }
    // Changing to an item tab starts its list from the beginning, while the stickers tab leaves
    // the scroll position alone.
    if (!isStickers) mainScrollRect->ScrollTo(0);
}

void SkinsMenu::OnStoreCarsButtonPressed() {
    SelectTab(ItemType::car, false);
}

void SkinsMenu::OnStoreHatsButtonPressed() {
    SelectTab(ItemType::topper, false);
}

void SkinsMenu::OnStoreStadiumsButtonPressed() {
    SelectTab(ItemType::arena, false);
}

void SkinsMenu::OnStoreBallsButtonPressed() {
    SelectTab(ItemType::ball, false);
}

void SkinsMenu::OnStoreStickersButtonPressed() {
    // The car type only fills the parameter; the flag is what selects the stickers tab.
    SelectTab(ItemType::car, true);
}

}  // namespace korvalen::arcade

// The skins menu's offers over the main menu: the promotion canvas, the daily bonus and the notice of an unlock.

#include <fmt/format.h>

#include "arcade/cameras/match_cameras.h"
#include "arcade/match/game_manager.h"
#include "arcade/settings/localization_manager.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/store/cell.h"
#include "arcade_menus/store/skins_menu.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "profile/store/purchase_manager.h"

namespace korvalen::arcade {

// Swaps the main menu for the offer. The texts, the camera's target and the active flags are set
// first, and the canvas's alpha comes last.
void SkinsMenu::OpenPromoCanvas() {
    MenuManager& menu = Menu();
    GameManager& game = *GameManager::Instance();
    // The prices are formatted in the player's language, which is loaded after the canvas is built.
    SetPromoText(_promoPrices.first, _promoPrices.second);
    promoRenderer->SetActive(true);
    promoCanvas->Object().SetActive(true);
    // The target is set at each opening, before the camera is switched on, so its first picture
    // already aims at the turntable.
    promoCam->lookAt = game.turntable;
    promoCam->Object().SetActive(true);
    // The menu is made transparent, not inactive, so its objects stay active under the offer;
    // ClosePromoCanvas just sets the alpha back.
    menu.menuCanvas->SetAlpha(0);
    menu.CloseLoader();
    game.cameras->vCam->Object().SetActive(false);
    promoCanvas->SetAlpha(1);
}

void SkinsMenu::ClosePromoCanvas() {
    Menu().menuCanvas->SetAlpha(1);
    arcade::CloseCanvas(promoCanvas);
    promoRenderer->SetActive(false);
    promoCam->Object().SetActive(false);
    GameManager::Instance()->cameras->vCam->Object().SetActive(false);
}

void SkinsMenu::SetPromoText(const std::string& setString, const std::string& secondString) {
    // OpenPromoCanvas passes in these very members. The braces copy both strings into a new pair
    // before the assignment, so the arguments still hold the same text afterwards.
    _promoPrices = {setString, secondString};
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // The pattern comes from the translations at run time, so fmt cannot check it when compiling;
    // a malformed one throws here.
    promoText->SetText(fmt::format(fmt::runtime(texts.GetLocalizedString("promo_price_tag")), setString));
    monthlyPromoText->SetText(
        fmt::format(fmt::runtime(texts.GetLocalizedString("monthly_promo_price_tag")), secondString));
}

void SkinsMenu::OnPromoRestoreButtonPressed() {
    // Without a purchase manager the press does nothing.
    if (const Handle<PurchaseManager>& purchases = PurchaseManager::Instance()) purchases->RestorePurchases();
}

// Returns at once; the routine runs on the MenuManager and opens the panel a second later.
void SkinsMenu::DailyBonusEnum() {
    Menu().StartRoutine(WaitAndOpenDailyBonus());
}

Routine SkinsMenu::WaitAndOpenDailyBonus() {
    co_await Wait(1);
    OpenDailyBonusPanel();
}

void SkinsMenu::OpenDailyBonusPanel() {
    constexpr float kRise = 1500;
    dailyBonusBackground->Object().SetActive(true);
    tween::Fade(*dailyBonusBackground, 1, 0.1F).SetEase(Ease::Linear);
    ui::Rect& popUp = ui::RectOf(*dailyBonusPopUp);
    // The popup is put back below on each opening, since the tween starts from its present
    // position. OutBack carries it slightly past 0 before it settles.
    popUp.SetAnchoredPosition({0, -kRise});
    tween::AnchoredY(popUp, 0, 0.3F).SetEase(Ease::OutBack);
}

void SkinsMenu::OpenNotificationPanel(const std::string& icon) {
    constexpr float kDrop = 250;
    notificationPanel->SetActive(true);
    store2NotifyBubble->Show(1);
    notifyBubble->Show(1);
    ShowItemIcon(*notificationImage, icon);

    Tweens& tweens = Menu().GetScene().GetTweens();
    // A new notice replaces one still on show. Without this, the old return tween would pull the
    // new banner away early and close it.
    tweens.Kill("notify");
    tweens.Kill("notify_back");
    ui::Rect& panel = ui::RectOf(*notificationPanel);
    panel.SetAnchoredPosition({0, kDrop});
    tween::AnchoredY(panel, 0, 0.5F).SetEase(Ease::OutCirc).SetDelay(0.05F).SetId("notify");
    // Both tweens are queued now and kept apart by their delays: down from 0.05 to 0.55 seconds,
    // at rest until 2, up until 2.5, then hidden.
    tween::AnchoredY(panel, kDrop, 0.5F).SetEase(Ease::Linear).SetDelay(2).SetId("notify_back").OnComplete([this] {
        CloseNotificationPanel();
    });
}

void SkinsMenu::CloseNotificationPanel() {
    notificationPanel->SetActive(false);
}

}  // namespace korvalen::arcade

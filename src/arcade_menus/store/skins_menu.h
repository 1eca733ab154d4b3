#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arcade/store/spinner_market_list.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace korvalen {

class NotificationBubble;
class VirtualCamera;
}  // namespace korvalen

namespace korvalen::arcade {

class Cell;

// The menu's part that picks the car on the turntable, shows what a locked one needs, turns Play into the premium
// offer, and holds the skins store with its info popup, the promotion canvas, the daily bonus and the notice of an
// unlock. It is a part of MenuManager.
class SkinsMenu {
public:
    // The car selector of the main menu.
    void ShowStorePanel(int currentIndex);
    void ColorPaletteButonStateCheck(int index);
    void SetPlayButtonInteractive(bool state, bool premium);
    void OnLeftArrowPressed();
    void OnRightArrowPressed();
    void RandomSkin();

    // The store.
    void SetSkinsStore();
    void UpdateSkinSlider();
    void OpenStore2Panel(const std::string& icon, const std::string& displayString, float sliderAmount,
                         const std::string& sliderDisplay, bool isRewarded, const std::string& skuID, Cell& thisCell,
                         bool isCoin);
    void CloseStore2Panel();
    void ChangeStore2RewardedButtons(const std::string& display, int need);
    void OnBuySkinButtonPressed();
    void RewardedButtonOnState();
    void RewardedButtonOffState();
    void OnStore2RewardedButtonPressed() { RewardedButtonOffState(); }
    void OnRewardedStoreButtonPressed() { RewardedButtonOffState(); }
    void OnTrySkinRewardedButtonPressed() {}
    void OpenAlternateStorePanel();
    void CloseAlternateStorePanel();
    void OnStoreCarsButtonPressed();
    void OnStoreHatsButtonPressed();
    void OnStoreStadiumsButtonPressed();
    void OnStoreBallsButtonPressed();
    void OnStoreStickersButtonPressed();

    // Offers.
    void OpenPromoCanvas();
    void ClosePromoCanvas();
    void SetPromoText(const std::string& setString, const std::string& secondString);
    void OnPromoRestoreButtonPressed();
    void OnPromoButtonPressed() {}
    void OnMonthlyPremiumButtonPressed() {}
    void OnNoAdsButtonPressed() {}
    void DailyBonusEnum();
    void OpenDailyBonusPanel();
    void OnDailyBonusConnectButtonPressed() {}

    // The notice of an unlock, and the choice of the newest car skin.
    void OpenNotificationPanel(const std::string& icon);
    void OnNotificationButtonPressed();
    void CloseNotificationPanel();

    // What the store shows of a product; it also hides the notice's bubble once the newest car skin is shown.
    UIDisplay DisplayOf(SpinnerProduct& product);

    // Builds the store screen, the info popup, the promotion canvas, the daily bonus and the notice on the menu's
    // canvas. The pieces on the main menu itself are built by the main menu's layout.
    void BuildSkinsMenu(SceneObject& canvas);

    // Selection
    int storeCurrentIndex = 0;
    std::string store2ButtonParamSku;
    Handle<Cell> store2ButtonParamCell;
    Vec2 cellHolderDefaultPos{0};

    // Locked-skin info of the main menu
    Handle<SceneObject> storeInfoHolder, stoteInfoHolder_questionMark, storeRewardedButton;
    Handle<ui::Text> storeDisplayText, storeSliderOwnNeedText;
    Handle<ui::Image> storeSlider, storeSpinnerImage, rewardedImage;
    Handle<ui::Button> rewardedButton;

    // Play button
    Handle<ui::Button> playButton;
    Handle<ui::Text> playButtonText;
    Handle<SceneObject> playButtonTextObject, playButtonLockImageObject;
    Handle<ui::Image> playButtonImage;
    std::vector<Color> playButtonColors;  // normal, premium

    // Colour palette button
    Handle<ui::Button> colorPaletButton;
    Handle<ui::Image> colorPaletImage;

    // Store cells
    Handle<SceneObject> storeCellHolder, storeHatCellHolder, storeArenaCellHolder, storeBallCellHolder;
    Handle<ui::ScrollView> mainScrollRect;

    // Store screen
    Handle<SceneObject> storeAlternatePanel, garageButtonObject, headHolder, iphoneXResponsivePanel;
    Handle<ui::Image> carsSelectedImage, hatsSelectedImage, stadiumsSelectedImage, ballsSelectedImage,
        stickersSelectedImage;
    Handle<ui::Image> carsImage, hatsImage, stadiumsImage, ballsImage, stickersImage;
    Handle<SceneObject> maskCars, maskHats, maskStadiums, maskBalls, maskStickers;
    Handle<ui::Image> store2SkinsSliderFill;
    Handle<ui::Text> store2SkinsSliderText;

    // Store info popup
    Handle<SceneObject> store2InfoPanelHolder, store2InfoPop, store2InfoDisplay, store2CoinDisplay;
    Handle<ui::Image> store2SpinnerIcon, store2SpinnerSliderFiller, store2RewardedImage;
    Handle<ui::Text> store2SpinnerDisplayText, store2SpinnerSliderDisplayText;
    Handle<ui::Button> store2RewardedButton;
    std::vector<Handle<ui::Text>> store2CoinText;
    std::vector<Handle<ui::Button>> store2CoinButtons;
    Handle<SceneObject> buyButtonOnly, buyTryButtonsTogether, tryButtonOnly;

    // Offers and popups
    Handle<ui::CanvasGroup> promoCanvas, dailyBonusBackground;
    Handle<SceneObject> promoRenderer, dailyBonusPopUp, notificationPanel;
    Handle<VirtualCamera> promoCam;
    Handle<ui::Text> promoText, monthlyPromoText;
    Handle<SceneObject> noAdsButton, vipPromobutton;
    Handle<ui::Image> notificationImage;
    Handle<NotificationBubble> notifyBubble, store2NotifyBubble;

protected:
    ~SkinsMenu() = default;

private:
    void SelectSkin(int index);
    void MarkCell(int index);
    void SelectTab(ItemType tab, bool isStickers);
    std::vector<Handle<VirtualCamera>> StoreCameras() const;
    Routine WaitAndOpenDailyBonus();

    // The layout's
    Cell& BuildCell(SceneObject& holder);
    void BuildStoreScreen(SceneObject& canvas);
    void BuildInfoPopup(SceneObject& canvas);
    void BuildPromoCanvas(SceneObject& canvas);
    void BuildDailyBonus(SceneObject& canvas);
    void BuildNotification(SceneObject& canvas);

    std::pair<std::string, std::string> _promoPrices;  // for life, and a month
    float _storeOpenY = 0;
    std::optional<Vec2> _seasonPanelDefault;
};

}  // namespace korvalen::arcade

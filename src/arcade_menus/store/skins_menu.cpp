#include "arcade_menus/store/skins_menu.h"

#include "arcade_menus/store/cell.h"

namespace korvalen::arcade {

void SkinsMenu::ShowStorePanel(int /*currentIndex*/) {}
void SkinsMenu::ColorPaletteButonStateCheck(int /*index*/) {}
void SkinsMenu::SetPlayButtonInteractive(bool /*state*/, bool /*premium*/) {}
void SkinsMenu::OnLeftArrowPressed() {}
void SkinsMenu::OnRightArrowPressed() {}
void SkinsMenu::RandomSkin() {}
void SkinsMenu::SetSkinsStore() {}
void SkinsMenu::UpdateSkinSlider() {}
void SkinsMenu::OpenStore2Panel(const std::string& /*icon*/, const std::string& /*displayString*/,
                                float /*sliderAmount*/, const std::string& /*sliderDisplay*/, bool /*isRewarded*/,
                                const std::string& /*skuID*/, Cell& /*thisCell*/, bool /*isCoin*/) {}
void SkinsMenu::CloseStore2Panel() {}
void SkinsMenu::ChangeStore2RewardedButtons(const std::string& /*display*/, int /*need*/) {}
void SkinsMenu::OnBuySkinButtonPressed() {}
void SkinsMenu::RewardedButtonOnState() {}
void SkinsMenu::RewardedButtonOffState() {}
void SkinsMenu::OpenAlternateStorePanel() {}
void SkinsMenu::CloseAlternateStorePanel() {}
void SkinsMenu::OnStoreCarsButtonPressed() {}
void SkinsMenu::OnStoreHatsButtonPressed() {}
void SkinsMenu::OnStoreStadiumsButtonPressed() {}
void SkinsMenu::OnStoreBallsButtonPressed() {}
void SkinsMenu::OnStoreStickersButtonPressed() {}
void SkinsMenu::OpenPromoCanvas() {}
void SkinsMenu::ClosePromoCanvas() {}
void SkinsMenu::SetPromoText(const std::string& /*setString*/, const std::string& /*secondString*/) {}
void SkinsMenu::OnPromoRestoreButtonPressed() {}
void SkinsMenu::DailyBonusEnum() {}
void SkinsMenu::OpenDailyBonusPanel() {}
void SkinsMenu::OpenNotificationPanel(const std::string& /*icon*/) {}
void SkinsMenu::OnNotificationButtonPressed() {}
void SkinsMenu::CloseNotificationPanel() {}
UIDisplay SkinsMenu::DisplayOf(SpinnerProduct& /*product*/) {
    return {};
}
void SkinsMenu::BuildSkinsMenu(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade

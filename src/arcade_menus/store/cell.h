#pragma once

#include <string>

#include "arcade/store/spinner_market_list.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen::arcade {

// Shows an item's icon: a drawn picture, or a photograph of a model (.json).
void ShowItemIcon(ui::Image& image, const std::string& icon);

// One cell of the skins store: an item's picture, uncovered as its lock's progress grows, and what it needs.
// Pressing it puts an unlocked item on, and opens the store's info popup for a locked one.
class Cell final : public Component {
public:
    void Init(const std::string& sku, int index, ItemType type);
    void OnSpinnerButtonPressed();

    ItemType itemType = ItemType::car;
    int index = 0;
    std::string skuID;
    std::string infoString;
    float sliderAmount = 0;
    std::string sliderTextUI;
    bool openPanel = true;
    bool isRewarded = false;
    bool isCoin = false;
    bool isPremium = false;

    Handle<SceneObject> selectedIndicator, infoBubble, costDisplay, usedDisplay, premiumDisplay, lightRay;
    Handle<ui::Button> ownButton;
    Handle<ui::Image> icon, blocker;
    Handle<ui::Text> costText, infoText;
};

}  // namespace korvalen::arcade

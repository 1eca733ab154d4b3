#pragma once

#include <cstdint>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

class ChestInfo;
class ChestSlot;

// One chest slot on the home panel. A tap opens a chest that is ready, and shows the popup of any other.
class ChestSlotDisplay final : public Component {
public:
    ChestSlotDisplay(size_t index, ChestInfo& chestInfo) : _index(index), _chestInfo(chestInfo) {}

    static void Build(SceneObject& row, size_t index, ChestInfo& chestInfo);

private:
    void BuildPanels(SceneObject& card);
    void Update() override;
    ChestSlot& Slot() const;
    void SetChestSlot();
    void ShowCountdown();
    void OnChestSlotButtonPressed();

    size_t _index;
    ChestInfo& _chestInfo;
    Handle<SceneObject> _chestSlotText;
    Handle<ui::Button> _chestCard;
    Handle<ui::Image> _cardBackground;
    Handle<ui::Image> _chestIcon;
    Handle<SceneObject> _lockedPanel;
    Handle<SceneObject> _countDownPanel;
    Handle<SceneObject> _openPanel;
    Handle<SceneObject> _glint;
    Handle<SceneObject> _startUnlockingIndicator;
    Handle<ui::Text> _countDownText;
    Handle<ui::Text> _priceText;
    Handle<ui::Text> _lockedDurationText;
    int64_t _shownSeconds = -1;  // of the countdown and price texts
};

}  // namespace korvalen

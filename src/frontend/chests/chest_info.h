#pragma once

#include <string>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

class ChestSlot;

// The popup of a slot whose chest is not ready: it starts the countdown, or opens the chest for gems. It stands above
// its slot and points at it, and closes when the chest becomes ready.
class ChestInfo final : public Component {
public:
    static ChestInfo& Build(SceneObject& parent);

    // Shows the popup, unless the id names no slot.
    void Set(const std::string& slotID, SceneObject& slotDisplay);
    void Close();

private:
    void BuildChoices(SceneObject& frame);
    void LateUpdate() override;
    ChestSlot& Slot() const;
    void Draw();
    void PointAtSlot();
    void OnOpenButtonPressed();
    void OnStartUnlockingButtonPressed();

    std::string _slotID;
    Handle<ui::Rect> _slotDisplay;
    Handle<ui::Rect> _popUpTransform;
    Handle<ui::Rect> _leftIndicator;
    Handle<ui::Image> _icon;
    Handle<ui::Text> _nameText;
    Handle<ui::Text> _descriptionText;
    Handle<ui::Button> _openButton;
    Handle<ui::Text> _costDisplayText;
    Handle<ui::Button> _startUnlockingButton;
    Handle<ui::Text> _durationDisplayText;
    Handle<SceneObject> _inProgressHolder;
    Handle<SceneObject> _countdownStatus;
    Handle<ui::Text> _dynamicDurationDisplayText;
    Handle<SceneObject> _anotherChestInProgressStatus;
};

}  // namespace korvalen

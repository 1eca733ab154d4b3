#pragma once

#include "engine/ui/widgets/button.h"

namespace korvalen::ui {

// A button that each click turns on or off.
class Toggle final : public Button {
public:
    // Only for a click.
    Event<bool> onValueChanged;
    // For every change, however it came about.
    Event<bool> onShow;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn) {
        if (std::exchange(_isOn, isOn) != isOn) onShow.Raise(isOn);
    }

    void OnClick() override {
        SetOn(!_isOn);
        onValueChanged.Raise(_isOn);
        Button::OnClick();
    }

private:
    bool _isOn = false;
};

}  // namespace korvalen::ui

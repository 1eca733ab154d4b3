#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "client/views/car_gauges.h"
#include "engine/scene/component.h"

namespace korvalen {

class GameInput;
class Joystick;
class JoystickButton;

// The stick under the left thumb, and dash and nitro with their gauges under the right.
class MatchControls final : public Component, public CarGauges {
public:
    static MatchControls& Build(SceneObject& parent, GameInput& input);

    // For a new match.
    void Prepare(bool hasNitro);

    // For a kick-off, and for a goal.
    void ShowButtons();
    void HideButtons();

    void SetDashFill(float fill) override;
    void SetNitroFill(float fill) override;

private:
    void BuildLayout();
    void OnDashButtonPressed();

    Handle<GameInput> _input;
    Handle<Joystick> _joystick;
    Handle<SceneObject> _gameplayButtons_Panel;
    Handle<JoystickButton> _dashHolder;
    Handle<JoystickButton> _nitroHolder;
    Handle<ui::Button> _dashButton;
    Handle<ui::Button> _nitroButton;
    Handle<ui::Image> _dashFiller;
    Handle<ui::Image> _nitroFiller;
    bool _buttonPlaced = false;
};

}  // namespace korvalen

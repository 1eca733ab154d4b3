#pragma once

#include "engine/scene/component.h"

namespace korvalen::ui {
class Button;
}

// Small movements that keep a screen alive. They run on real time, and only while their object is shown.
namespace korvalen::kit {

// Springs up to full size whenever its object is shown.
class PopIn final : public Component {
public:
    explicit PopIn(float delay = 0) : _delay(delay) {}

private:
    void OnEnable() override;

    float _delay;
};

// Swells and shrinks, to draw the eye.
class Pulse final : public Component {
    void Update() override;
};

// Turns counterclockwise.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

private:
    void Update() override;

    float _degreesPerSecond;
};

// Swells a button for a moment, during which it takes no second click.
void PlayClickAnimation(ui::Button& button, float peakScale = 1.1F);

}  // namespace korvalen::kit

#pragma once

#include <cstdint>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

class RecurringChest;

// A plate on the home panel with a chest's countdown, which opens the chest when it is tapped in time.
class RecurringChestDisplay : public Component {
protected:
    // Gives the place in which the state is shown.
    SceneObject& BuildPlate();
    virtual void Set();

private:
    virtual RecurringChest& Shown() const = 0;
    void Update() override;
    void ShowCountdown();
    void OnOpenButtonPressed();

    Handle<ui::Button> _button;
    Handle<ui::Image> _icon;
    Handle<ui::Text> _nameText;
    Handle<SceneObject> _glint;
    Handle<SceneObject> _openPanel;
    Handle<SceneObject> _countdownPanel;
    Handle<ui::Text> _countDownText;
    int64_t _shownSeconds = -1;  // of the countdown text
};

class FreeChestDisplay final : public RecurringChestDisplay {
public:
    static void Build(SceneObject& row);

private:
    RecurringChest& Shown() const override;
};

// Also shows the goals collected.
class GoalChestDisplay final : public RecurringChestDisplay {
public:
    static void Build(SceneObject& row);

private:
    RecurringChest& Shown() const override;
    void Set() override;

    Handle<SceneObject> _inProgressPanel;
    Handle<ui::Image> _goalFiller;
    Handle<ui::Text> _maxGoalText;
};

}  // namespace korvalen

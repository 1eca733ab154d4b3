#pragma once

#include <functional>

namespace korvalen {

class SceneObject;
struct ProfileTexts;

// The player's name and points on the left; their coins, their gems and the settings on the right.
struct TopBar {
    static constexpr float kHeight = 180;

    std::function<void()> onProfile;
    std::function<void()> onCoinPlus;
    std::function<void()> onGemPlus;
    std::function<void()> onSettings;

    SceneObject& Build(SceneObject& parent, ProfileTexts& texts) const;
};

}  // namespace korvalen

#pragma once

#include <vector>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/handle.h"
#include "services/menus/menu_hooks.h"

namespace korvalen {

// Every place at which the menu shows the player's name and totals.
struct ProfileTexts final : ProfileDisplay {
    using Texts = std::vector<Handle<ui::Text>>;

    static void SetMenuTexts(const Texts& texts, std::string_view value);

    void SetProfile(const std::string& displayName) override;
    void ShowTotal(Total total, int value) override;
    void SetProfileImage(const std::string& picture) const;

    // All of them, from the profile.
    void ShowProfile();

    Texts profileName_Texts;
    Texts pointTexts;
    Texts goalTexts;
    Texts coinTexts;
    Texts gemTexts;
    Texts winTexts;
    Texts winRateTexts;
    Texts goalsPerMatchTexts;
    std::vector<Handle<ui::Image>> profile_Images;
    Handle<ui::InputField> playerName_InputField;

private:
    void ShowWinsAndRates() const;
};

}  // namespace korvalen

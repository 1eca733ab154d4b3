/*
 * Writes the player's name, totals and derived rates into every registered widget. Panels add
 * their handles to the lists while they are built, and a list that is empty is simply passed over.
 * Totals come in as arguments, but wins and rates are read from DataManager.
 */
#include "frontend/menu/profile_texts.h"

#include <fmt/core.h>

#include "base/number_format.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"

namespace korvalen {

void ProfileTexts::SetMenuTexts(const Texts& texts, std::string_view value) {
    for (const Handle<ui::Text>& text : texts) text->SetText(value);
}

void ProfileTexts::SetProfile(const std::string& displayName) {
    SetMenuTexts(profileName_Texts, displayName);
    // A field that has the focus is left alone, so an update does not wipe out what the player is
    // typing.
    if (!playerName_InputField->IsFocused()) playerName_InputField->SetText(displayName);
}

// The rates are worked out from the profile and not from value, so a new total must be stored
// there before this call for them to match.
void ProfileTexts::ShowTotal(Total total, int value) {
    const auto textsOf = [this, total]() -> const Texts& {
        switch (total) {
            case Total::Points: return pointTexts;
            case Total::Goals: return goalTexts;
            case Total::Coins: return coinTexts;
            case Total::Gems: break;
        }
        // Gems leave the switch to end here, which also gives the lambda a return on every path.
        return gemTexts;
    };
    SetMenuTexts(textsOf(), std::to_string(value));
    ShowWinsAndRates();
}

void ProfileTexts::SetProfileImage(const std::string& picture) const {
    for (const Handle<ui::Image>& image : profile_Images) image->SetPicture(picture);
}

void ProfileTexts::ShowProfile() {
    const DataManager& profile = *DataManager::Instance();
    SetProfile(profile.GetDisplayName());
    ShowTotal(Total::Goals, profile.GetTotalGoalCount());
    ShowTotal(Total::Points, profile.GetTotalPoint());
    ShowTotal(Total::Gems, profile.GetTotalGem());
    ShowTotal(Total::Coins, profile.GetCoinCount());
}

void ProfileTexts::ShowWinsAndRates() const {
    const DataManager& profile = *DataManager::Instance();
    // At least 1, so a player without matches gets no division by zero. Being a double, it also
    // keeps the fractions: 10 goals in 8 attempts show as "1.25".
    const double attempts = std::max(1, profile.GetAttemptCount());
    SetMenuTexts(winTexts, std::to_string(profile.GetWinCount()));
    SetMenuTexts(winRateTexts, FormatPercent(profile.GetWinCount() / attempts, 2));
    SetMenuTexts(goalsPerMatchTexts, fmt::format("{:.2f}", profile.GetTotalGoalCount() / attempts));
}

}  // namespace korvalen

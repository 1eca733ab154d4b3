#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace korvalen::arcade {

struct LocalizedStrings {
    std::string ID;
    std::string value;
};

struct LanguageData {
    std::string language;
    std::vector<LocalizedStrings> localizedStrings;
};

// Fills the text widget of its object from the language table.
class StaticLocalizedText final : public Component {
public:
    explicit StaticLocalizedText(std::string key) : localized_id(std::move(key)) {}

    void Init();

    std::string localized_id;
};

// The mode's texts in the player's language, from arcade/Languages/; in English where that has no table.
class LocalizationManager final : public Singleton<LocalizationManager>, public IManager {
public:
    // `systemLanguage` is the device's, such as "de".
    explicit LocalizationManager(std::string systemLanguage) : _systemLanguage(std::move(systemLanguage)) {}

    // Loads the table, and fills every StaticLocalizedText of the scene.
    void Init() override;

    // The name of a language's table.
    static std::string GetISOCODE(std::string_view systemLanguage);

    // "N/A" for a key that the table lacks.
    std::string GetLocalizedString(std::string_view key) const;

    bool useTestLang = false;
    std::string test_lang = "TR";
    LanguageData language;

private:
    std::string _systemLanguage;
};

}  // namespace korvalen::arcade

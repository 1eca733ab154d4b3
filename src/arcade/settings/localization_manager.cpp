/*
 * Chooses a language table by the device's language or the test setting, loads it and writes its
 * texts into the scene's labels. GetISOCODE turns the language into a table name, and Init falls
 * back to English if there is no such table. Lookups search the loaded entries, so they find
 * nothing before Init.
 */
#include "arcade/settings/localization_manager.h"

#include <algorithm>
#include <cctype>

#include "base/asset_store.h"
#include "base/data_node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

constexpr char kDefaultCode[] = "EN";

std::string TableAsset(const std::string& code) {
    return "arcade/Languages/" + code + ".json";
}

}  // namespace

void StaticLocalizedText::Init() {
    Object().Get<ui::Text>()->SetText(LocalizationManager::Instance()->GetLocalizedString(localized_id));
}

void LocalizationManager::Init() {
    const AssetStore& assets = GetScene().Assets();
    const std::string wanted = TableAsset(useTestLang ? test_lang : GetISOCODE(_systemLanguage));
    const DataNode table = assets.ReadData(assets.Has(wanted) ? wanted : TableAsset(kDefaultCode));

    // The empty braces drop the entries of an earlier load, so a second Init does not double them.
    language = {table["language"].AsString(), {}};
    for (const DataNode& entry : table["localizedStrings"].Elements()) {
        language.localizedStrings.push_back({entry["ID"].AsString(), entry["value"].AsString()});
    }
    // The labels come last because each one looks its text up in the table just loaded.
    for (StaticLocalizedText* text : GetScene().Root().GetAllInChildren<StaticLocalizedText>()) text->Init();
}

std::string LocalizationManager::GetISOCODE(std::string_view systemLanguage) {
    constexpr std::pair<std::string_view, const char*> kRenamed[] = {
        {"be", "BY"}, {"he", "IW"}, {"id", "IN"}, {"nb", "NO"}, {"nn", "NO"}, {"sr", "SH"}, {"hr", "SH"}};
    constexpr std::string_view kUnchanged[] = {"af", "ar", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi",
                                               "fo", "fr", "hu", "is", "it", "ja", "ko", "lt", "lv", "nl", "no", "pl",
                                               "pt", "ro", "ru", "sk", "sl", "sv", "th", "tr", "uk", "vi", "zh"};
    // Renamed codes go first: "he" gives "IW", while "de" is found in the second list and gives
    // "DE". The match is exact, so "de-AT" or "DE" as input falls to "EN".
    for (const auto& [name, code] : kRenamed) {
        if (name == systemLanguage) return code;
    }
    if (std::ranges::count(kUnchanged, systemLanguage) == 0) return kDefaultCode;

    std::string code(systemLanguage);
    for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
    return code;
}

std::string LocalizationManager::GetLocalizedString(std::string_view key) const {
    // The search is linear and takes the first match, so of two entries with one ID the later is
    // never seen.
    const auto entry = std::ranges::find(language.localizedStrings, key, &LocalizedStrings::ID);
    return entry != language.localizedStrings.end() ? entry->value : "N/A";
}

}  // namespace korvalen::arcade

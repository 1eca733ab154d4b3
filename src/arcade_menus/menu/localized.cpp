/*
 * Looks up the menus' words by key and ties text widgets to their keys. Without a localization
 * manager a lookup gives "N/A", and a widget keyed before the table is loaded waits for its word.
 */
#include "arcade_menus/menu/localized.h"

#include <stdexcept>

#include "arcade/settings/localization_manager.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

std::string Localized(std::string_view key) {
    const LocalizationManager* texts = LocalizationManager::Instance().Get();
    return texts ? texts->GetLocalizedString(key) : "N/A";
}

void LocalizeText(SceneObject& widget, std::string key) {
    SceneObject* text = widget.Get<ui::Text>() ? &widget : nullptr;
    if (!text) {
        const std::vector<ui::Text*> inside = widget.GetAllInChildren<ui::Text>();
        // A button needs a caption before it is keyed, which is what kKeyedCaption provides.
        if (inside.empty()) throw std::logic_error("no text to localise in " + widget.Name());
        text = &inside.front()->Object();
    }
    StaticLocalizedText& localized = text->Add<StaticLocalizedText>(std::move(key));
    const LocalizationManager* texts = LocalizationManager::Instance().Get();
    if (texts && !texts->language.localizedStrings.empty()) localized.Init();
}

}  // namespace korvalen::arcade

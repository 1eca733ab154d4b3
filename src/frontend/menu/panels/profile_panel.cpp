/*
 * Checks a typed name and then shows it, stores it and has the backend told, in that order. A
 * refused name changes neither the profile nor the shown name.
 */
#include "frontend/menu/panels/profile_panel.h"

#include "base/log.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/ui/widgets/input_field.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "profile/data/data_manager.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

void ProfilePanel::OnEnable() {
    _texts.ShowProfile();
}

void ProfilePanel::OnPlayerNameInputField_EndEdit(const std::string& typed) {
    const std::string name(Trimmed(typed));
    // Counted after trimming and in UTF-16 units, not bytes: " Al " has 2 and is refused, "Zoë"
    // has 3 and passes.
    if (utf8::Utf16Length(name) < kShortestName) return Refuse("Please enter minimum 3 character!");
    if (_profanityFilter.IsNameNotOk(name))
        return Refuse("Your name contains some unpleasant word(s)\nPlease try something else!");

    _texts.SetProfile(name);
    DataManager::Instance()->SetDisplayName(name);
    BackendManager::Instance()->ChangeDisplayName();
}

void ProfilePanel::Refuse(const std::string& reason) {
    log::Debug("{}", reason);
    OrvoMenuManager::Instance()->SetMessageToGuiViewMessage(reason);
    _texts.playerName_InputField->SetText("");
}

}  // namespace korvalen

/*
 * Switches a stand's widgets between occupied and free.
 */
#include "frontend/match_settings/menu_turntable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/text.h"

namespace korvalen {

void MenuTurntable::ShowOccupant(std::string_view name, bool isReady) const {
    menuPlusButton->SetActive(false);
    readyText->SetActive(isReady);
    playerName_Text->SetText(name);
}

void MenuTurntable::ShowVacancy() const {
    // ShowOccupant hides the plus button, so showing it has to come afterwards.
    ShowOccupant("", false);
    menuPlusButton->SetActive(true);
}

}  // namespace korvalen

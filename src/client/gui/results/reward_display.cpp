/*
 * Builds a reward card with picture, description and warning icon, and lets Set fill it. The card
 * starts hidden, so whoever fills it must also activate it.
 */
#include "client/gui/results/reward_display.h"

#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

RewardDisplay& RewardDisplay::Build(SceneObject& parent, std::string name, float delay) {
    const Widget card = RaisedPanel(parent, std::move(name)).Height(150).FitWidth().Hidden().With<PopIn>(delay);
    Row(card, {.padding = {28, 0, 44, 8}});
    RewardDisplay& display = *card.With<RewardDisplay>();
    display._icon = Picture(card, "icon", "").Size(130);
    display._description = Heading(card, "description", "", {68}).FitWidth();
    display._warning = Icon(card, "warning").Size(90);
    return display;
}

void RewardDisplay::Set(std::string sprite, std::string_view description, bool slot) {
    _icon->SetPicture(std::move(sprite));
    // Both branches are written on each call, so a card dimmed for one match recovers in the next.
    _icon->SetAlpha(slot ? 1 : 0.4F);
    _description->SetText(description);
    _warning->SetActive(!slot);
}

}  // namespace korvalen

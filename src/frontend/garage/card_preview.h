#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

class Card;
class CardsHandler;

// An enlarged copy of a card over the garage, with the buttons that upgrade and equip its item.
class CardPreview final : public Component {
public:
    explicit CardPreview(CardsHandler& cards) : _cards(cards) {}

    // Grows out of the card.
    static CardPreview& Build(SceneObject& parent, const Card& original, CardsHandler& cards);

    void SetDisplay();

private:
    void BuildButtons(SceneObject& column);
    void Celebrate();
    void OnUpgradeButtonPressed();
    void OnEquipButtonPressed();
    void OnUnEquipButtonPressed();

    // Puts an item of the card's kind on the player's car, or nothing for kNone.
    void Wear(const std::string& id);

    CardsHandler& _cards;
    Handle<Card> _card;
    Handle<ui::Button> _upgradeButton;
    Handle<ui::Text> _upgradePriceText;
    Handle<ui::Text> _hintText;
    Handle<SceneObject> _equipButton;
    Handle<SceneObject> _unequipButton;
};

}  // namespace korvalen

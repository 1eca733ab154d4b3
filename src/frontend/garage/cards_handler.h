#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "profile/cards/collection.h"

namespace korvalen {

class Card;
class CardPreview;
class OrvoMenuManager;
struct KorvalenMarketList;

// Keeps the garage's cards and the bubble on its tab up to date, whatever the menu is showing.
class CardsHandler final : public Component {
public:
    explicit CardsHandler(OrvoMenuManager& menu);

    // Makes a card for every item.
    void SetList(const KorvalenMarketList& list, SceneObject& parent, SceneObject& lockedParent);

    // Also moves what has been unlocked among what is owned.
    void RefreshAllCards();

    Collection& GetCollection() { return _collection; }

private:
    struct Entry {
        Handle<Card> card;
        Handle<SceneObject> ownedParent;
    };

    void Awake() override;
    void Update() override;
    void CheckNotification();
    void OnUseButtonPressed(const Card& card);
    void ClosePreview();

    OrvoMenuManager& _menu;
    Collection _collection;
    std::vector<Entry> _all;
    Handle<CardPreview> _preview;
    int _coinsDrawnFor = 0;
};

}  // namespace korvalen

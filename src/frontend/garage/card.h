#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

class Collection;
class StatDisplay;
struct KorvalenProduct;

// The face of one item in the garage: how far the player is with it and, for a car, its level and statistics.
class Card final : public Component {
public:
    static inline const Vec2 kSize{392, 500};

    Card(const KorvalenProduct& product, Collection& collection) : linkedProduct(product), _collection(collection) {}

    static Card& Build(SceneObject& parent, const KorvalenProduct& product, Collection& collection);

    void SetDisplay();

    const KorvalenProduct& linkedProduct;

private:
    void BuildPicture(SceneObject& window);
    void BuildCarDetails(SceneObject& window);
    void ShowCar();
    void ShowCosmetic();
    void ShowCardCount(int held, int needed, const char* whenComplete, bool isComplete);

    Collection& _collection;
    Handle<ui::Image> _displayImage;
    Handle<ui::Text> _totalcardsDisplayText;
    Handle<ui::Image> _cardsFiller;
    Handle<SceneObject> _lockedImage;
    Handle<SceneObject> _check_mark;

    // Cars only
    Handle<SceneObject> _cardsHolder;
    Handle<ui::Text> _levelText;
    Handle<SceneObject> _coinsCostHolder;
    Handle<ui::Text> _coinsCostDisplayText;
    Handle<StatDisplay> _speedDisplay;
    Handle<StatDisplay> _powerDisplay;
    Handle<SceneObject> _upgrade_available;
    Handle<SceneObject> _glint;
};

}  // namespace korvalen

#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

class IngameStoreCard;

// The popup that shows what an offer gives before its gems are spent.
class StoreInfo final : public Component {
public:
    static StoreInfo& Build(SceneObject& parent);

    // Shows the popup for the card.
    void Set(IngameStoreCard& card);
    void Close();

private:
    Handle<IngameStoreCard> _card;
    Handle<ui::Image> _icon;
    Handle<ui::Text> _title;
    Handle<ui::Text> _oddsDescription;
    Handle<ui::Text> _coinDesctiption;
    Handle<ui::Text> _costText;
};

}  // namespace korvalen

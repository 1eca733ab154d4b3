#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

// The ways into a party that need no friendship: opening a room, and typing the name of someone else's.
class PremadePanel final : public Component {
public:
    static PremadePanel& Build(SceneObject& parent);

private:
    void OnEnable() override;
    void OnPremadeJoinButtonPressed();

    Handle<ui::InputField> _preMade_InputField;
};

}  // namespace korvalen

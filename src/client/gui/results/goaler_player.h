#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace korvalen {

// A player's row in the results.
class GoalerPlayer final : public Component {
public:
    static GoalerPlayer& Build(SceneObject& parent, const Color& teamColor, bool isLocal);

    // Two goals and an own goal read "2(-1)".
    void SetPlayerNameAndScore(std::string_view name, int goals, int ownGoals);

private:
    Handle<ui::Text> _playerName;
    Handle<ui::Text> _playerScore;
};

}  // namespace korvalen

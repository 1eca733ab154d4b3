#pragma once

#include "client/gui/framework/gui_view.h"
#include "frontend/matchmaking/room/matchmaking_premade.h"

namespace korvalen {

// The screen between Play and the match. Reach it through GUIViewLoading::FinishWith, which starts the search.
class GUIViewJoinRandomMatch final : public GUIView {
public:
    // Set by whoever opens the screen for a party.
    MatchmakingPremade PremadeInfo;

private:
    void BuildLayout() override;
};

}  // namespace korvalen

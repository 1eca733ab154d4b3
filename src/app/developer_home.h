#pragma once

#include "client/shell/front_end.h"
#include "engine/scene/component.h"

namespace korvalen {

// Starts the game on the developer menu, which is also where every match leads back to.
class DeveloperHome final : public Component, public HomeScreen {
public:
    void OpenHome() override;
    void ReturnFromMatch() override { OpenHome(); }
    void RejoinRunningMatch() override {}
    void OpenDeveloperLobby() override;

private:
    void Start() override;
};

}  // namespace korvalen

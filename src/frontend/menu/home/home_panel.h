#pragma once

#include "frontend/matchmaking/lobby/party_lobby.h"

namespace korvalen {

class OrvoMenuManager;

// What lies in front of the turntables: the ways into a match, and the party's widgets. It passes their presses on to
// the PartyLobby, and shows that lobby's members on the two stands.
class HomePanel final : public Component, public PartyLobby::Home {
public:
    explicit HomePanel(OrvoMenuManager& menu) : _menu(menu) {}

    // Fills the panel, and adds the panel's two overlays to `overlays`.
    static HomePanel& Build(SceneObject& panel, SceneObject& overlays, OrvoMenuManager& menu);

    void SetModesButtonText();

    void OneHomeButtonPressed() override;
    void ShowPartyCar(const std::string& userId, const sim::RuntimePlayer& player) override;
    void RemovePartyCar(const std::string& userId) override;
    void RemovePartyCars() override;

    PartyLobby::Widgets lobbyWidgets;

private:
    void BuildPlayButtons();
    void BuildSmallButtons();
    void BuildPartyRoomPlate(SceneObject& row);
    void BuildPartyStand(size_t index);

    void OnModesButtonPressed(int playerCount);
    void OnFriendlyMatchButtonPressed();
    void OnOldMenuDebugButtonPressed();

    OrvoMenuManager& _menu;
    Handle<SceneObject> _gameModes_Panel;
    Handle<SceneObject> _preMade_Panel;
    Handle<ui::Text> _gameModes_Button_Text;
};

}  // namespace korvalen

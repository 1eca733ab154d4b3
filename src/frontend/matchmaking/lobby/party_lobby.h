#pragma once

#include <functional>
#include <string>

#include "client/gui/framework/gui_view.h"
#include "frontend/matchmaking/run/start_parameter.h"

namespace korvalen {

class Matchmaking;
class RoomNetwork;
struct MatchmakingPremade;

// The home panel as a party's lobby, and its Play button. It is a component of the main menu's object, which builds the
// widgets and passes their presses on.
class PartyLobby final : public Component {
public:
    struct Widgets {
        Handle<ui::Button> play_Button;
        Handle<ui::Button> ready_Button;
        Handle<SceneObject> gameModes_Button;
        Handle<SceneObject> friendlyMatch_Button;
        Handle<SceneObject> premadeRoomName_Panel;
        Handle<ui::Text> PremadeRoomName_Text;
    };

    // What the lobby needs of the menu around it.
    class Home {
    public:
        virtual void OneHomeButtonPressed() = 0;

        // The stands beside the player's own. Removing a car closes the gap and brings back the plus button.
        virtual void ShowPartyCar(const std::string& userId, const sim::RuntimePlayer& player) = 0;
        virtual void RemovePartyCar(const std::string& userId) = 0;
        virtual void RemovePartyCars() = 0;

    protected:
        ~Home() = default;
    };

    PartyLobby(GUIView& menu, Home& home, Widgets widgets) : _menu(menu), _home(home), _widgets(std::move(widgets)) {}

    void OnPlayButtonPressed();
    void OnReadyButtonPressed() { SetReadyFlag(true); }
    void SetReadyFlag(bool flag);

    // The ways into a party's room. The last one fails without a word, and is false when there is no room to go back
    // to.
    void OnPremadeCreateButtonPressed();
    bool JoinInvitedRoom(const std::string& roomID);  // or a typed name; false when no room can have that name
    bool TryToConnectToPreviousPremadeTeam();

    void OnPremadeExitRoomButtonPressed();
    void ResetPremadeMenu();
    void PlayerConfigChanged();

    // Every frame while the menu is open.
    void UpdatePremade();

private:
    void EnterParty(MatchmakingMode mode, MatchmakingPurpose purpose, Region region, std::string roomName);
    void StartMatchmaking(MatchmakingMode mode, MatchmakingPurpose purpose, Region region, std::string roomName);
    void ListenToMatchmaking();

    void OnMatchmakingStarted();
    void OnMatchmakingFail(const MatchmakingResult& result);
    void OnRoomJoined(const GameInfo& gameInfo);
    void OnRoomUpdated(bool isVisible);
    void OnPlayerJoined(const RoomPlayer& player);
    void OnPlayerLeft(const RoomPlayer& player);
    void OnMatchmakingPremadeStarted(const MatchmakingPremade& premade);

    void UpdateMenuCar(const RoomPlayer& player);
    MatchmakingPremade DescribeParty(const Room& room) const;
    void OpenVersusScreen();

    bool IsInParty() const;
    Matchmaking& GetMatchmaking() const;
    RoomNetwork& Network() const;

    GUIView& _menu;
    Home& _home;
    Widgets _widgets;
};

}  // namespace korvalen

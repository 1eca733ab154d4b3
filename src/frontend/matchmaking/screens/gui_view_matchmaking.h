#pragma once

#include "client/gui/framework/gui_view.h"
#include "frontend/matchmaking/run/start_parameter.h"

namespace korvalen {

class Matchmaking;

// A plain lobby for development: a quick match, a new room or a room by name. Matches start without a countdown.
class GUIViewMatchmaking final : public GUIView {
public:
    void OnQuickMatchClick();
    void OnCreateRoomClick();
    void OnJoinRoomClick() { ShowFlow(MatchmakingMode::Join); }
    void OnJoinClick();
    void OnPasteClick();
    void OnCancelClick();
    void OnHomeClick();

    // Gives the dropdown the options in sorted order, and selects the first.
    static void Fill(ui::Dropdown& dropdown, std::vector<std::string> options);

private:
    void BuildLayout() override;
    void OnOpen() override { ShowFlow(MatchmakingMode::None); }
    void OnTick() override;

    // None is the choice between the flows.
    void ShowFlow(MatchmakingMode mode);
    void UpdateFlow();
    void StartMatchmaking(MatchmakingMode mode, Region region, std::string roomName, float timeout);
    void OnMatchmakingFail(const MatchmakingResult& result);
    Matchmaking& GetMatchmaking() const;

    Handle<SceneObject> _defaultGroup;
    Handle<ui::InputField> _playerName;
    Handle<ui::Button> _quickMatchButton;
    Handle<ui::Button> _createRoomButton;
    Handle<ui::Button> _joinRoomButton;

    Handle<SceneObject> _matchmakingGroup;
    Handle<ui::Text> _status;
    Handle<ui::Text> _roomName;
    Handle<SceneObject> _roomEntry;
    Handle<ui::InputField> _roomInput;
    Handle<ui::Button> _joinButton;
    Handle<ui::Button> _cancelButton;

    MatchmakingMode _matchmakingMode = MatchmakingMode::None;
};

}  // namespace korvalen

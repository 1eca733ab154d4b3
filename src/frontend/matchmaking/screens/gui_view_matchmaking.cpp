/*
 * Drives the lobby's three flows: quick match, create and join. ShowFlow records the mode and
 * switches between the choice and the flow's widgets, which OnTick then keeps in step with the run
 * and the room. Joining has two stages under one mode: while no run is active the player types a
 * name, and OnJoinClick then starts the run. The flows share StartMatchmaking, and a failure leads
 * back to the choice.
 */
#include "frontend/matchmaking/screens/gui_view_matchmaking.h"

#include <algorithm>

#include "client/gui/general/gui_view_message.h"
#include "engine/host/desktop.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/menu_flow.h"
#include "frontend/matchmaking/screens/waiting_texts.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/runtime_setup.h"

namespace korvalen {
namespace {

using Mode = MatchmakingMode;

constexpr float kQuickMatchTimeout = 45;
constexpr float kNamedRoomTimeout = 999;

}  // namespace

Matchmaking& GUIViewMatchmaking::GetMatchmaking() const {
    return GetScene().Services().Get<Matchmaking>();
}

void GUIViewMatchmaking::OnQuickMatchClick() {
    // Set before the run starts, so that a failure reported during that call can still bring back
    // the choice without being overwritten.
    ShowFlow(Mode::JoinRandom);
    StartMatchmaking(Mode::JoinRandom, Region::None, "", kQuickMatchTimeout);
}

void GUIViewMatchmaking::OnCreateRoomClick() {
    ShowFlow(Mode::Create);
    StartMatchmaking(Mode::Create, Region::None, "", kNamedRoomTimeout);
}

void GUIViewMatchmaking::OnJoinClick() {
    const std::string& name = _roomInput->GetText();
    const Region region = GetMatchmaking().GetRegionAndValidate(name);
    // The region is worked out from the name, and None means that the name is not valid. The mode
    // stays Join, so the player can correct the text.
    if (region == Region::None) return Popup<GUIViewMessage>()->SetMessage("Invalid room name!");
    StartMatchmaking(Mode::Join, region, name, kNamedRoomTimeout);
}

void GUIViewMatchmaking::OnPasteClick() {
    _roomInput->SetText(desktop::ClipboardText());
}

void GUIViewMatchmaking::OnCancelClick() {
    GetMatchmaking().Stop(true);
    ShowFlow(Mode::None);
}

void GUIViewMatchmaking::OnHomeClick() {
    if (_matchmakingMode != Mode::None) GetMatchmaking().Stop(true);
    GoHome(*this);
}

void GUIViewMatchmaking::Fill(ui::Dropdown& dropdown, std::vector<std::string> options) {
    std::ranges::sort(options);
    dropdown.SetOptions(std::move(options));
}

void GUIViewMatchmaking::ShowFlow(Mode mode) {
    _matchmakingMode = mode;
    _defaultGroup->SetActive(mode == Mode::None);
    _matchmakingGroup->SetActive(mode != Mode::None);
    // Brings the widgets in line with the new mode at once instead of on the next tick.
    OnTick();
}

void GUIViewMatchmaking::OnTick() {
    for (const Handle<ui::Button>& button : {_quickMatchButton, _createRoomButton, _joinRoomButton}) {
        button->SetInteractable(!_playerName->GetText().empty());
    }
    if (_matchmakingMode != Mode::None) UpdateFlow();
}

void GUIViewMatchmaking::UpdateFlow() {
    const bool isActive = GetMatchmaking().IsActive();
    const Room* room = GetScene().Services().Get<RoomNetwork>().CurrentRoom();
    _status->SetText(!isActive ? "Enter room name" : room ? WaitingStatus(*room) : "Connecting");

    const bool isJoining = _matchmakingMode == Mode::Join;
    // Join is the one mode that is entered without a run, so an inactive run there means that the
    // name is still being typed.
    const bool isTyping = isJoining && !isActive;
    _roomEntry->SetActive(isTyping);
    _joinButton->SetInteractable(!_roomInput->GetText().empty());
    _roomName->Object().SetActive(_matchmakingMode != Mode::JoinRandom && !isTyping);
    // A joining player sees the name as typed, even before the room is reached. A creator sees
    // dashes until the room exists and has a name.
    _roomName->SetText(isJoining ? _roomInput->GetText() : room ? room->name : "---");
    _cancelButton->Object().SetActive(!isTyping);
    _cancelButton->Caption().SetText(CancelCaption(GetMatchmaking().RemainingTime()));
}

void GUIViewMatchmaking::StartMatchmaking(Mode mode, Region region, std::string roomName, float timeout) {
    const MatchSetup setup(GetScene());
    GameInfo gameInfo = MatchSetup::NewGameInfo(std::move(roomName));
    gameInfo.GameConfig = RuntimeSetup::Instance()->GameConfig();
    // Changes the seed in this game's own configuration and not in the one that RuntimeSetup
    // keeps.
    setup.Reseed(gameInfo.GameConfig);

    Matchmaking& matchmaking = GetMatchmaking();
    // The subscriptions come before Run, so that they are in place for whatever it reports.
    matchmaking.OnFail.Subscribe(*this, [this](const auto& result) { OnMatchmakingFail(result); });
    matchmaking.OnSuccess.Subscribe(*this, [this](const GameInfo& found) { StartMatchFrom(*this, found); });
    // The new room's id goes to the clipboard, ready to be sent to others, who can enter it with
    // the paste button.
    matchmaking.OnRoomCreated.Subscribe(*this, [](const GameInfo& made) { desktop::SetClipboardText(made.GameID); });
    // The hard timeout is double the soft one: 45 gives 90 for a quick match, and 999 gives 1998
    // for a named room.
    matchmaking.Run({.Mode = mode,
                     .Region = region,
                     .SoftTimeout = timeout,
                     .HardTimeout = 2 * timeout,
                     .MaxPlayer = setup.TotalPlayers(gameInfo.GameConfig),
                     .GameInfo = gameInfo,
                     .AutomaticallySendStart = true});
}

void GUIViewMatchmaking::OnMatchmakingFail(const MatchmakingResult& result) {
    ShowFlow(Mode::None);
    Popup<GUIViewMessage>()->SetMessage(result.GetErrorMessage());
}

}  // namespace korvalen

/*
 * Opens for multiplayer matches only, and shows the room's round-trip time anew at each tick.
 */
#include "client/gui/match/gui_view_rtt.h"

#include "client/match/game_context.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/text.h"
#include "platform/rooms/room_network.h"

namespace korvalen {
namespace {

constexpr int kShowIconWhenPingAbove = 200;

}  // namespace

void GUIViewRTT::OnSetContext() {
    if (Context()->Info().GameMode == lockstep::GameMode::Multiplayer) Open();
}

void GUIViewRTT::OnTick() {
    const int milliseconds = GetScene().Services().Get<RoomNetwork>().RoundTripTimeMs();
    // The limit itself still counts as good: 200 shows no warning, 201 does.
    _icon->SetActive(milliseconds > kShowIconWhenPingAbove);
    _text->SetText(std::to_string(milliseconds));
}

}  // namespace korvalen

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frontend/social/player_widgets.h"

// What the rows, the friend profile and the popups do alike about the player's party.
namespace korvalen {

using StatusAction = std::function<void(const std::string& inGameStatus)>;

// Nothing while the player is in no room.
std::optional<std::string> CurrentRoomName();

// Whether the friend has been invited into the party and has not answered.
bool IsInvited(const std::string& friendID);

// Goes home and invites the friend, first making a party room if there is none.
void InviteIntoParty(const std::string& friendID);

// Likewise, and counts the friend as invited until they answer.
void InviteAndAwaitAnswer(const std::string& friendID);

// Asks the friend for a place in their party, and goes home.
void AskToJoinParty(const std::string& friendID);

// What a list shows may be stale, so this loads the friend's presence afresh, and acts only if it is the wanted one.
// The list may be redrawn meanwhile: `act` must not need the row, and `refuse` must be guarded by it.
void ActOnFreshStatus(const std::string& friendID, std::string wanted,
                      std::function<void(const std::string& friendID)> act, StatusAction refuse);

// The usual `refuse`: shows what the friend is busy with, and greys the button out.
StatusAction RefusalOfInvitation(const PresenceLine& presence, const Handle<ui::Button>& inviteButton);

}  // namespace korvalen

#pragma once

#include "protocol/backend/player_object.h"
#include "protocol/backend/service_message.h"

// What a service message does to a player object: on the server's copy, and on the game's while it waits for that.
namespace korvalen::protocol {

// Whether it is one of the changes to a player object, with a value that can be stored.
bool IsValidChange(const ServiceMessage& change);

// Does nothing unless the change is valid. Points and goals stop at zero.
void ApplyChange(PlayerObject& player, const ServiceMessage& change);

// The message that tells the stored value, for the changes that have one.
std::optional<ServiceMessage> AnswerTo(const ServiceMessage& change, const PlayerObject& player);

}  // namespace korvalen::protocol

#pragma once

#include <string>

#include "platform/rooms/room_types.h"

// What the screens say while a room fills.
namespace korvalen {

std::string WaitingStatus(const Room& room);

// Counts down the last minute.
std::string CancelCaption(float secondsLeft);

}  // namespace korvalen

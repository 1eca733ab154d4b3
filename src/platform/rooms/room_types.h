#pragma once

#include "protocol/rooms/region.h"
#include "protocol/rooms/room.h"
#include "protocol/rooms/room_errors.h"

// The words that the game shares with the room network's server.
namespace korvalen {

using protocol::DisconnectCause;
using protocol::EventReceivers;
using protocol::FindProperty;
using protocol::FriendLocation;
using protocol::kNoPlayerId;
using protocol::Properties;
using protocol::PropertyValue;
using protocol::Region;
using protocol::Room;
using protocol::RoomError;
using protocol::RoomFilter;
using protocol::RoomOptions;
using protocol::RoomPlayer;
using protocol::RoomSettings;

}  // namespace korvalen

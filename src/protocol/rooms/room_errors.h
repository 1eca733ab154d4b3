#pragma once

#include <cstdint>
#include <string_view>

namespace korvalen::protocol {

// Why a room could not be created or entered.
enum class RoomError : int16_t {
    InvalidRequest = -2,
    AlreadyInRoom = 32750,
    StillInactiveMember = 32749,  // Rejoin instead.
    NoInactiveMember = 32748,     // Join instead.
    RoomDoesNotExist = 32758,
    NoRandomMatchFound = 32760,
    ServerFull = 32762,
    RoomClosed = 32764,
    RoomFull = 32765,
    RoomAlreadyExists = 32766,
};

// Why a connection to the room network ended or never came about.
enum class DisconnectCause : int32_t {
    SecurityErrorOnConnect = 1022,
    ErrorOnConnect = 1023,
    ConnectionError = 1026,
    InternalReceiveError = 1039,
    ClientTimeout = 1040,
    ServerTimeout = 1041,
    ServerUserLimit = 1042,
    DisconnectedByServerLogic = 1043,
    AuthenticationTicketExpired = 32753,
    InvalidRegion = 32756,
    MaxConcurrentUsersReached = 32757,
    InvalidAuthentication = 32767,
};

// A short sentence for logs.
std::string_view Describe(RoomError error);

// The enumerator's name.
std::string_view NameOf(DisconnectCause cause);

}  // namespace korvalen::protocol

/*
 * Turns room errors and disconnect causes into text for people to read. Both functions return
 * views of string literals, which stay valid for the whole run, and both have a fallback text for
 * a number that matches no enumerator.
 */
#include "protocol/rooms/room_errors.h"

namespace korvalen::protocol {

std::string_view Describe(RoomError error) {
    // Without a default case, compilers can warn when a new enumerator has no text here.
    switch (error) {
        case RoomError::InvalidRequest: return "The request is not valid";
        case RoomError::AlreadyInRoom: return "The user is already in a room";
        case RoomError::StillInactiveMember: return "The user is still an inactive member of the room";
        case RoomError::NoInactiveMember: return "The room has no inactive member with this user id";
        case RoomError::RoomDoesNotExist: return "The room does not exist";
        case RoomError::NoRandomMatchFound: return "No matching room was found";
        case RoomError::ServerFull: return "The server cannot hold another room";
        case RoomError::RoomClosed: return "The room is closed";
        case RoomError::RoomFull: return "The room is full";
        case RoomError::RoomAlreadyExists: return "A room of this name already exists";
    }
    // An enum with a fixed underlying type can hold any number of that type, for instance 5 after
    // a cast, and such a value ends here.
    return "Unknown error";
}

// Each text repeats its enumerator's spelling by hand, so renaming a cause means changing both.
std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::SecurityErrorOnConnect: return "SecurityErrorOnConnect";
        case DisconnectCause::ErrorOnConnect: return "ErrorOnConnect";
        case DisconnectCause::ConnectionError: return "ConnectionError";
        case DisconnectCause::InternalReceiveError: return "InternalReceiveError";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::ServerUserLimit: return "ServerUserLimit";
        case DisconnectCause::DisconnectedByServerLogic: return "DisconnectedByServerLogic";
        case DisconnectCause::AuthenticationTicketExpired: return "AuthenticationTicketExpired";
        case DisconnectCause::InvalidRegion: return "InvalidRegion";
        case DisconnectCause::MaxConcurrentUsersReached: return "MaxConcurrentUsersReached";
        case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
    }
    return "Unknown";
}

}  // namespace korvalen::protocol

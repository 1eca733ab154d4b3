/*
 * Gives each friend state its lower-case word; a value outside the enum falls through to the last
 * return.
 */
#include "protocol/backend/player_object.h"

namespace korvalen::protocol {

const char* ToText(FriendState state) {
    switch (state) {
        case FriendState::Accepted: return "accepted";
        case FriendState::Requested: return "requested";
        case FriendState::Pending: return "pending";
    }
    return "";
}

}  // namespace korvalen::protocol

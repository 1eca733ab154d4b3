/*
 * Picks the kind of news by the message's type and reads each value from the position that this
 * type gives it. Anything else yields nothing, so a caller can offer the message to another
 * reader.
 */
#include "services/backend/invitation_messages.h"

namespace korvalen {

using namespace protocol::service;

std::optional<InvitationNews> ReadInvitationNews(const protocol::ServiceMessage& message) {
    using enum InvitationNews::Kind;
    const std::string& type = message.type;
    const auto text = [&](size_t index) { return message.GetString(index); };
    // Takes the position of the display name; the two totals follow it. A room invitation passes
    // 2: sender 0, room 1, name 2, totals 3 and 4.
    const auto senderWithTotals = [&](size_t name) {
        return PlayerSummary{text(0), text(name), message.GetInt(name + 1), message.GetInt(name + 2)};
    };

    if (type == kRoomInvite) return InvitationNews{RoomInvite, senderWithTotals(2), text(1)};
    if (type == kAcceptRoomInvite) return InvitationNews{RoomInviteAccepted, {text(0)}};
    if (type == kDeclineRoomInvite) return InvitationNews{RoomInviteDeclined, {text(0), text(1)}};
    if (type == kRequestJoinTeam) return InvitationNews{JoinRequest, senderWithTotals(1)};
    if (type == kAcceptJoinTeam) return InvitationNews{JoinRequestAccepted, {text(0)}, text(2)};
    // The first value is the name here, not the ID, so the sender's ID stays empty.
    if (type == kDeclineJoinTeam) return InvitationNews{JoinRequestDeclined, {.displayName = text(0)}};
    // Both types share one layout, that of a room invitation with the slot added at position 5.
    if (type == kFriendlyMatchInvite || type == kDeclineFriendlyMatch) {
        return InvitationNews{type == kFriendlyMatchInvite ? FriendlyMatchInvite : FriendlyMatchDeclined,
                              senderWithTotals(2), text(1), message.GetInt(5)};
    }
    return std::nullopt;
}

}  // namespace korvalen

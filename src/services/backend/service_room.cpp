/*
 * Sends messages in the service room, and leaves notices in a friend's room through the join data
 * of a visit. Neither function queues or retries.
 */
#include "services/backend/service_room.h"

#include "base/log.h"
#include "services/backend/logging_failure.h"

namespace korvalen {

void serviceSend(BackendClient& client, protocol::ServiceMessage message, BackendClient::DoneHandler onStored) {
    if (!client.IsInServiceRoom())
        return log::Debug("Backend conn null when sending message of type: {}", message.type);
    // Built before the send, which moves the message and its type away.
    FailureHandler onFailure = LoggingFailure("Error sending " + message.type + ": ");
    client.Send(std::move(message), std::move(onStored), std::move(onFailure));
}

void sendToFriend(BackendClient& client, const protocol::UserId& friendID, const std::string& serviceRoomId,
                  const char* kind, protocol::JoinData details) {
    if (serviceRoomId.empty()) return log::Debug("Did not have serviceRoomId for friend: {}", friendID);
    // The notice's kind is the key and the friend's id its value, replacing any detail of that
    // name.
    details[kind] = friendID;
    client.VisitServiceRoom(serviceRoomId, std::move(details), {},
                            LoggingFailure("Error connecting to friend's service room: "));
}

}  // namespace korvalen

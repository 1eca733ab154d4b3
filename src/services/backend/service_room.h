#pragma once

#include "platform/backend/backend_client.h"

namespace korvalen {

// Sends a message that is not worth keeping: outside the service room, or when it fails, it is dropped and logged.
void serviceSend(BackendClient& client, protocol::ServiceMessage message, BackendClient::DoneHandler onStored = {});

// Leaves a notice in a friend's service room, whose id is empty while they are offline.
void sendToFriend(BackendClient& client, const protocol::UserId& friendID, const std::string& serviceRoomId,
                  const char* kind, protocol::JoinData details = {});

}  // namespace korvalen

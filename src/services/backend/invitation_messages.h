#pragma once

#include <optional>

#include "protocol/backend/service_message.h"
#include "services/backend/invitation_news.h"

namespace korvalen {

// Nothing for a message of another type. Throws MalformedMessage when a value is missing.
std::optional<InvitationNews> ReadInvitationNews(const protocol::ServiceMessage& message);

}  // namespace korvalen

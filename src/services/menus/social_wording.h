#pragma once

#include "base/date_time.h"
#include "protocol/backend/player_object.h"
#include "services/menus/player_rows.h"

// How both back ends put things to the player.
namespace korvalen {

std::string NotFoundText(const std::string& searchText);

// "just now", "yesterday", "3 weeks ago" and so on. Both times are UTC.
std::string getTimeAgo(DateTime date, DateTime now);

PlayerSummary SummaryOf(const protocol::PlayerObject& player, DateTime utcNow);

}  // namespace korvalen

/*
 * Words the texts and player summaries that the menus show, with ages counted in whole elapsed
 * units.
 */
#include "services/menus/social_wording.h"

#include <fmt/core.h>

namespace korvalen {

std::string NotFoundText(const std::string& searchText) {
    return "'" + searchText + "'  not found!";
}

// Units are rounded down, and the plural wordings start at two: 13 days stay days, 14 give "2
// weeks ago", 55 give "7 weeks ago", and 56 give "2 months ago", a month being 28 days. A date
// later than `now` falls through to "just now".
std::string getTimeAgo(DateTime date, DateTime now) {
    const auto minutes = static_cast<int64_t>(now.SecondsSince(date) / 60);
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    if (days > 300) return "a long time ago";
    if (days >= 56) return fmt::format("{} months ago", days / 28);
    if (days >= 14) return fmt::format("{} weeks ago", days / 7);
    if (days >= 2) return fmt::format("{} days ago", days);
    // From 24 up to 48 hours, whatever the calendar says.
    if (days == 1) return "yesterday";
    if (hours >= 2) return fmt::format("{} hours ago", hours);
    if (hours == 1) return "one hour ago";
    if (minutes >= 2) return fmt::format("{} minutes ago", minutes);
    if (minutes == 1) return "one minute ago";
    return "just now";
}

PlayerSummary SummaryOf(const protocol::PlayerObject& player, DateTime utcNow) {
    return {.id = player.key,
            .displayName = player.displayName,
            .point = player.totalPoint,
            .goal = player.goal,
            .inGameStatus = player.inGameStatus,
            .lastSeen = getTimeAgo(player.lastSeen, utcNow),
            .online = player.online};
}

}  // namespace korvalen

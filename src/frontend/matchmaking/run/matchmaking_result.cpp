/*
 * Builds the outcome of a matchmaking run and words it for the player and the log. The CreateError
 * overloads record where a failure came from through NetworkCode, and ToString reads that code to
 * choose which details to print. The player's text depends on the purpose alone.
 */
#include "frontend/matchmaking/run/matchmaking_result.h"

#include <array>

#include <fmt/core.h>

namespace korvalen {
namespace {

struct PurposeTexts {
    std::string_view name;
    std::string_view errorMessage;
};

// Indexed by the number of the MatchmakingPurpose, so the rows must keep the order of the enum. A
// new purpose needs a row at the same place.
constexpr std::array<PurposeTexts, 10> kPurposes{{
    {"Generic", "Error"},
    {"EnterPreviousPremade", "Entering Team Failed"},
    {"CreatePremade", "Creating Tream Failed"},
    {"JoinPremade", "Joining Team Failed"},
    {"ReconnectMatch", "Reconnecting Match Failed"},
    {"JoinRandomMatch", "Joining Random Match Failed. Try Again?"},
    {"CreatePremadeMatch", "Creating Team Match Failed"},
    {"JoinPremadeMatch", "Joining Team Match Failed"},
    {"CreateFriendlyMatch", "Creating Friendly Match Failed"},
    {"JoinFriendlyMatch", "Joining Friendly Match Failed"},
}};

const PurposeTexts& TextsOf(MatchmakingPurpose purpose) {
    // A purpose outside the table throws std::out_of_range instead of reading past its end.
    return kPurposes.at(static_cast<size_t>(purpose));
}

}  // namespace

MatchmakingResult MatchmakingResult::CreateError(MatchmakingPurpose purpose, std::string customMessage) {
    // NetworkCode stays 0, which is how ToString recognises a custom message.
    return {.Purpose = purpose, .IsError = true, .CustomMessage = std::move(customMessage)};
}

MatchmakingResult MatchmakingResult::CreateError(MatchmakingPurpose purpose, const RoomFailure& failure) {
    return {.Purpose = purpose,
            .IsError = true,
            .NetworkMessage = failure.message,
            .NetworkCode = static_cast<int16_t>(failure.code)};
}

MatchmakingResult MatchmakingResult::CreateError(MatchmakingPurpose purpose, DisconnectCause cause) {
    return {.Purpose = purpose, .IsError = true, .NetworkCode = kDisconnectCode, .NetworkDisconnectCause = cause};
}

std::string MatchmakingResult::GetErrorMessage() const {
    return std::string(TextsOf(Purpose).errorMessage);
}

std::string MatchmakingResult::ToString() const {
    const std::string purpose = fmt::format("{}({})", TextsOf(Purpose).name, static_cast<int>(Purpose));
    if (!IsError) return purpose + " 'Success'";
    if (NetworkCode == 0) return fmt::format("{} '{}'", purpose, CustomMessage);
    // Must come before the general case, since a disconnect carries a cause but no NetworkMessage.
    // For JoinRandomMatch the line begins with "JoinRandomMatch(5)", its row in the table.
    if (NetworkCode == kDisconnectCode) {
        return fmt::format("{} NetworkDisconnectCause.{}({})'", purpose, NameOf(NetworkDisconnectCause),
                           static_cast<int>(NetworkDisconnectCause));
    }
    return fmt::format("{0} ErrorCode.{1}({1}) '{2}'", purpose, NetworkCode, NetworkMessage);
}

}  // namespace korvalen

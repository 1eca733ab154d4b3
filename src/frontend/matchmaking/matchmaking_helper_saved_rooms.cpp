// The rooms that MatchmakingHelper remembers across runs, in the saved settings.

#include "base/clock.h"
#include "base/number_format.h"
#include "engine/host/saved_settings.h"
#include "engine/scene/scene.h"
#include "frontend/matchmaking/matchmaking_helper.h"

namespace korvalen {
namespace {

// Renaming a key loses whatever room was saved under the old one.
constexpr std::string_view kPrivateRoomName = "Korvalen_PrivateRoom_Name";
constexpr std::string_view kPrivateRoomTimestamp = "Korvalen_PrivateRoom_Timestamp";
constexpr std::string_view kGameRoomName = "Korvalen_GameRoom_Name";
constexpr std::string_view kGameRoomTimestamp = "Korvalen_GameRoom_Timestamp";
constexpr std::string_view kGameRoomRegion = "Korvalen_GameRoom_Region";
constexpr std::string_view kGameRoomSettings = "Korvalen_GameRoom_Settings";
constexpr std::string_view kGameRoomGameType = "Korvalen_GameRoom_GameType";

// A time stamp is a signed 64-bit number: the ticks of a UTC time, below two bits of which the top one is set.
constexpr uint64_t kLocalTimeMarker = uint64_t{1} << 63;
// Drops both marker bits on reading and keeps the 62 bits of ticks.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

std::string ToTimestamp(DateTime utc) {
    // The set top bit makes the written number negative: 5 ticks become -9223372036854775803, and
    // masking that gives 5 again.
    return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(utc.ticks) | kLocalTimeMarker));
}

std::optional<DateTime> FromTimestamp(std::string_view text) {
    const std::optional<int64_t> number = ParseNumber<int64_t>(text);
    // Both readers take nullopt to mean that no room is saved.
    if (!number) return std::nullopt;
    return DateTime{static_cast<int64_t>(static_cast<uint64_t>(*number) & kTicksMask)};
}

// Saving and forgetting both go through here, so the five values are replaced together and none is
// left over from an earlier match.
void Write(SavedSettings& saved, const SavedMatch& match, std::string_view timestamp) {
    saved.SetString(kGameRoomName, match.roomName);
    saved.SetString(kGameRoomSettings, match.gameplaySettings);
    saved.SetInt(kGameRoomRegion, static_cast<int>(match.region));
    saved.SetInt(kGameRoomGameType, static_cast<int>(match.gameType));
    saved.SetString(kGameRoomTimestamp, timestamp);
}

}  // namespace

SavedSettings& MatchmakingHelper::Saved() const {
    return _scene.Services().Get<SavedSettings>();
}

DateTime MatchmakingHelper::Now() const {
    return _scene.GetClock().UtcNow();
}

void MatchmakingHelper::SavePrivateRoomActivity(std::string_view roomName) const {
    Saved().SetString(kPrivateRoomName, roomName);
    // This stamp is the time of the last activity, and the reader chooses how old it may be. A
    // match's stamp is instead the time at which it expires.
    Saved().SetString(kPrivateRoomTimestamp, ToTimestamp(Now()));
}

void MatchmakingHelper::SavePrivateRoomLeft() const {
    Saved().SetString(kPrivateRoomName, "");
    Saved().SetString(kPrivateRoomTimestamp, "");
}

std::optional<std::string> MatchmakingHelper::TryGetCurrentPrivateRoom(float timeOutInSec) const {
    const std::optional<DateTime> lastActive = FromTimestamp(Saved().GetString(kPrivateRoomTimestamp));
    std::string name = Saved().GetString(kPrivateRoomName);
    // With a timeout of 60, a room last active 60 seconds ago is still returned, and one from 61
    // seconds ago is not.
    if (!lastActive || name.empty() || Now().SecondsSince(*lastActive) > timeOutInSec) return std::nullopt;
    return name;
}

void MatchmakingHelper::SaveMatchRoomActivity(const SavedMatch& match, float timeLeft) const {
    // With 90 seconds left at 12:00:00, the stamp is 12:01:30, and from that moment on the match
    // is no longer offered.
    Write(Saved(), match, ToTimestamp(Now().AddSeconds(timeLeft)));
}

void MatchmakingHelper::SaveMatchRoomLeft() const {
    // A default SavedMatch overwrites the old one: no name, Region::None and Quickmatch.
    Write(Saved(), {}, "");
}

std::optional<SavedMatch> MatchmakingHelper::TryGetCurrentMatchRoom() const {
    const SavedSettings& saved = Saved();
    const std::optional<DateTime> expiry = FromTimestamp(saved.GetString(kGameRoomTimestamp));
    const int gameType = saved.GetInt(kGameRoomGameType);
    // The saved number is checked before the cast. The bound relies on Friendly being the highest
    // type; one added after it would be read as Quickmatch until the bound moves.
    const bool isKnownType = gameType >= 0 && gameType <= static_cast<int>(MatchmakingType::Friendly);
    SavedMatch match{
        .roomName = saved.GetString(kGameRoomName),
        .gameplaySettings = saved.GetString(kGameRoomSettings),
        .region = protocol::RegionFromNumber(saved.GetInt(kGameRoomRegion, static_cast<int>(Region::None))),
        .gameType = isKnownType ? static_cast<MatchmakingType>(gameType) : MatchmakingType::Quickmatch};
    // An unknown type falls back to Quickmatch, but a missing stamp or name rejects the whole
    // match, since there would be no room to go back to.
    if (!expiry || Now() >= *expiry || match.roomName.empty()) return std::nullopt;
    return match;
}

}  // namespace korvalen

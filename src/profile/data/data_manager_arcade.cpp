// The part of DataManager that keeps the arcade mode's records.

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"

namespace korvalen {
namespace {

// Accepts a const or a mutable list, so UnlockRecord and the setters share one lookup. Null means
// that no record has the id. The pointer leads into the list itself and must not be kept across a
// push_back, which may move the records.
template <class Records>
auto* FindRecord(Records& records, std::string_view storeID) {
    const auto record = std::ranges::find(records, storeID, &SpinnerData::StoreID);
    return record != records.end() ? &*record : nullptr;
}

// An empty optional means "leave as it is", while a given 0 or false does replace the field. This
// lets a caller change one member without knowing the others.
template <class Field>
void ReplaceIfGiven(Field& field, const std::optional<Field>& value) {
    field = value.value_or(field);
}

// Reads a time of the profile; one that is unset or unreadable is set first.
DateTime ReadOrSet(std::string& text, DateTime fallback) {
    const DateTime time = DateTime::Parse(text).value_or(fallback);
    // Written back even when it was readable, so the profile then holds the text in the form that
    // ToString gives it.
    text = time.ToString();
    return time;
}

}  // namespace

// Returns a copy, so changing the result does not touch the profile. An unknown id yields a locked
// record with nothing collected, which is not added to the list.
SpinnerData DataManager::UnlockRecord(const std::vector<SpinnerData>& records, std::string_view storeID) {
    const SpinnerData* record = FindRecord(records, storeID);
    return record ? *record : SpinnerData{.StoreID = std::string(storeID), .isLocked = true};
}

void DataManager::EnsureUnlockRecord(std::vector<SpinnerData>& records, const std::string& storeID) {
    // The id is known to be absent here, so UnlockRecord gives its fresh locked record. A second
    // call with the same id adds nothing.
    if (!FindRecord(records, storeID)) records.push_back(UnlockRecord(records, storeID));
    SaveData();
}

void DataManager::SetUnlockProgress(std::vector<SpinnerData>& records, std::string_view storeID, int own,
                                    bool isLocked) {
    SpinnerData* record = FindRecord(records, storeID);
    // An unknown id is ignored, so EnsureUnlockRecord has to come first for a new cosmetic.
    if (!record) return;
    record->own = own;
    Set(record->isLocked, isLocked);
}

void DataManager::MarkUsed(std::vector<SpinnerData>& records, std::string_view storeID, bool isUsed) {
    SpinnerData* record = FindRecord(records, storeID);
    if (!record || record->isUsed) return;
    log::Debug("{} is used", storeID);
    Set(record->isUsed, isUsed);
}

void DataManager::RemoveUnlockedSpinnerAtIndex(size_t index) {
    std::vector<std::string>& ids = playerData.unlockedSpinnersIDs;
    // An index past the end removes nothing, which DeleteUnlockedSpinnerFromList relies on.
    if (index < ids.size()) ids.erase(ids.begin() + static_cast<ptrdiff_t>(index));
    SaveData();
}

void DataManager::DeleteUnlockedSpinnerFromList(std::string_view storeID) {
    const std::vector<std::string>& ids = playerData.unlockedSpinnersIDs;
    // For an absent id, find gives the end, so the index equals the size and nothing is erased:
    // with 3 ids it is 3. If an id is listed twice, only the first goes.
    RemoveUnlockedSpinnerAtIndex(std::ranges::find(ids, storeID) - ids.begin());
}

void DataManager::SetPlayerSeasonsInfo(const SeasonsChange& change) {
    Seasons& seasons = playerData.seasons;
    ReplaceIfGiven(seasons.current, change.current);
    ReplaceIfGiven(seasons.next, change.next);
    ReplaceIfGiven(seasons.maxMatches, change.maxMatch);
    ReplaceIfGiven(seasons.currentMatch, change.currentMatch);
    SaveData();
}

void DataManager::SetTournamentData(const TournamentChange& change) {
    TournamentData& totals = playerData.tournamentData;
    ReplaceIfGiven(totals.participated, change.timesParticipated);
    ReplaceIfGiven(totals.win, change.win);
    ReplaceIfGiven(totals.lose, change.lose);
    ReplaceIfGiven(totals.current.played, change.played);
    ReplaceIfGiven(totals.current.hasSecondChance, change.hasSecondChance);
    ReplaceIfGiven(totals.current.round, change.round);
    ReplaceIfGiven(totals.current.participated, change.participated);
    ReplaceIfGiven(totals.current.ended, change.ended);
    ReplaceIfGiven(totals.current.bonusCollected, change.bonusCollected);
    SaveData();
}

// Empty both for an end that was never set and for one that cannot be parsed.
std::optional<DateTime> DataManager::GetCurrentTournamentEndTime() const {
    return DateTime::Parse(playerData.tournamentData.current.endTime);
}

// The new end is counted from the previous end and not from now, so the hour does not drift: a cup
// that ended at 12:00 and is renewed at 15:00 ends at 12:00 the next day.
void DataManager::CreateNewTournamentData(DateTime now, DateTime previousEnd) {
    SetCurrentTournamentData({.hasSecondChance = true,
                              .round = CurrentTournamentData::kFirstRound,
                              .startTime = now.ToString(),
                              .endTime = previousEnd.AddDays(1).ToString()});
}

void DataManager::SetCurrentTournamentStartAndEndTime(DateTime utc) {
    ChangeTogether([&] {
        // With neither time set, the end falls back to utc, so the test below holds at once and a
        // first cup starts, ending a day from utc.
        ReadOrSet(GetCurrentTournamentData().startTime, utc.AddDays(-1));
        // The end is kept in UTC and counted down in UTC. Set against the device's own time, a zone ahead of UTC would
        // renew the cup hours before its end, losing the rounds won, and leave more than a day on a countdown that
        // shows only the hours.
        const DateTime end = ReadOrSet(GetCurrentTournamentData().endTime, utc);
        if (utc >= end) CreateNewTournamentData(utc, end);
    });
}

void DataManager::SetLastPlayedTime(std::optional<DateTime> time) {
    // The argument of value_or is evaluated even when a time is given, so the scene and its clock
    // must be reachable in either case.
    const DateTime played = time.value_or(GetScene().GetClock().Now());
    ChangeTogether([&] {
        ReadOrSet(playerData.lastPlayedTime, played);
        // An unset nextDay becomes the coming midnight, so a first call raises no new day. After a
        // call on the 5th at 22:00, one on the 6th at 00:10 does.
        if (played < ReadOrSet(playerData.nextDay, played.AddDays(1).Date())) return;
        // Raised while nextDay and lastPlayedTime still hold the values of the earlier day.
        onNewDay.Raise(playerData.isVIP);
        CheckLastPlayedTime(played);
        playerData.lastPlayedTime = played.ToString();
    });
}

void DataManager::CheckLastPlayedTime(DateTime time) {
    // Date drops the time of day, which makes this the midnight after the given time and not 24
    // hours later.
    Set(playerData.nextDay, time.AddDays(1).Date().ToString());
}

}  // namespace korvalen

/*
 * Converts the whole profile to JSON and back, using one list of keys and fields per record type
 * for both directions. WriteValue and ReadValue walk a value by its type: plain values are handled
 * directly, lists element by element, and records through their VisitFields overload, which calls
 * back into the same function for each field. ToJson starts the writing, while Read and ReadOnto
 * start the reading and differ only in what the profile holds beforehand. A field that is missing
 * from its VisitFields list is neither saved nor loaded.
 */
#include "profile/data/profile_file.h"

#include <concepts>

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace korvalen {
namespace {

using Json = nlohmann::ordered_json;

// Lets one VisitFields overload take both the const record that WriteValue passes and the mutable
// one that ReadValue fills.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Includes bool, which is an integral type.
template <class T>
concept Plain = std::integral<T> || std::same_as<T, std::string>;

// In each of these lists the string is the key in the file and the order is the order of writing.
// Changing a key makes the value under the old key an unknown one, which is ignored on reading.
void VisitFields(Is<ChestSlotData> auto& record, const auto& visit) {
    visit("ID", record.ID);
    visit("status", record.status);
    visit("chestID", record.chestID);
    visit("clickedTime", record.clickedTime);
    visit("has", record.has);
}

void VisitFields(Is<OwedGrant> auto& record, const auto& visit) {
    visit("ID", record.ID);
    visit("coin", record.coin);
    visit("gem", record.gem);
    visit("from", record.from);
    visit("price", record.price);
    visit("opensChest", record.opensChest);
    visit("settlesMatch", record.settlesMatch);
    visit("goal", record.goal);
    visit("point", record.point);
    visit("winsMatch", record.winsMatch);
    visit("earnsChest", record.earnsChest);
}

void VisitFields(Is<InventoryData> auto& record, const auto& visit) {
    visit("ID", record.ID);
    visit("level", record.level);
    visit("card", record.card);
}

void VisitFields(Is<SpinnerData> auto& record, const auto& visit) {
    visit("StoreID", record.StoreID);
    visit("own", record.own);
    visit("isLocked", record.isLocked);
    visit("isUsed", record.isUsed);
}

void VisitFields(Is<CurrentTournamentData> auto& record, const auto& visit) {
    visit("participated", record.participated);
    visit("ended", record.ended);
    visit("played", record.played);
    visit("bonusCollected", record.bonusCollected);
    visit("hasSecondChance", record.hasSecondChance);
    visit("round", record.round);
    visit("startTime", record.startTime);
    visit("endTime", record.endTime);
}

// The member "current" is a record itself, so visiting it leads on to the CurrentTournamentData
// overload and writes a nested object.
void VisitFields(Is<TournamentData> auto& record, const auto& visit) {
    visit("participated", record.participated);
    visit("win", record.win);
    visit("lose", record.lose);
    visit("current", record.current);
}

void VisitFields(Is<Seasons> auto& record, const auto& visit) {
    visit("current", record.current);
    visit("next", record.next);
    visit("maxMatches", record.maxMatches);
    visit("currentMatch", record.currentMatch);
}

// The keys keep the spelling of the saved files, "segmantation" included; correcting one would
// lose the value in profiles already written.
void VisitFields(Is<PlayerData> auto& record, const auto& visit) {
    visit("firstOpen", record.firstOpen);
    visit("isTutorialCompleted", record.isTutorialCompleted);
    visit("openCount", record.openCount);
    visit("attemptCount", record.attemptCount);
    visit("ringPassCount", record.ringPassCount);
    visit("smashedRingCount", record.smashedRingCount);
    visit("highScore", record.highScore);
    visit("gameOverCount", record.gameOverCount);
    visit("segmantation", record.segmantation);
    visit("isVIP", record.isVIP);
    visit("hasPurchasedRemoveAds", record.hasPurchasedRemoveAds);
    visit("gold", record.gold);
    visit("coin", record.coin);
    visit("muteSFX", record.muteSFX);
    visit("vibrateOn", record.vibrateOn);
    visit("dayModeOn", record.dayModeOn);
    visit("version", record.version);
    visit("stage", record.stage);
    visit("colorIndex", record.colorIndex);
    visit("displayName", record.displayName);
    visit("league", record.league);
    visit("experience", record.experience);
    visit("totalExperienceEarned", record.totalExperienceEarned);
    visit("difficultyLevel", record.difficultyLevel);
    visit("difficultyEXP", record.difficultyEXP);
    visit("skinID", record.skinID);
    visit("hatID", record.hatID);
    visit("arenaID", record.arenaID);
    visit("ballID", record.ballID);
    visit("gem", record.gem);
    visit("carID", record.carID);
    visit("hatGUID", record.hatGUID);
    visit("stickerGUID", record.stickerGUID);
    visit("totalGoalCount", record.totalGoalCount);
    visit("winCount", record.winCount);
    visit("pointCount", record.pointCount);
    visit("rated", record.rated);
    visit("socialLoggedIn", record.socialLoggedIn);
    visit("playFabID", record.playFabID);
    visit("chestSlotDatas", record.chestSlotDatas);
    visit("freeSlotData", record.freeSlotData);
    visit("goalChestData", record.goalChestData);
    visit("chestOpenedCount", record.chestOpenedCount);
    visit("chestEarnedCount", record.chestEarnedCount);
    visit("spinnerDatas", record.spinnerDatas);
    visit("hatsData", record.hatsData);
    visit("arenasData", record.arenasData);
    visit("ballsData", record.ballsData);
    visit("unlockedSpinnersIDs", record.unlockedSpinnersIDs);
    visit("unlockedHatsIDs", record.unlockedHatsIDs);
    visit("unlockedArenasIDs", record.unlockedArenasIDs);
    visit("unlockedBallsIDs", record.unlockedBallsIDs);
    visit("lastPlayedTime", record.lastPlayedTime);
    visit("nextDay", record.nextDay);
    visit("tournamentData", record.tournamentData);
    visit("seasons", record.seasons);
    visit("ownedCarsIDs", record.ownedCarsIDs);
    visit("inventoryDatas", record.inventoryDatas);
    visit("owedGrants", record.owedGrants);
    visit("settledMatchID", record.settledMatchID);
}

template <class T>
Json WriteValue(const T& value) {
    // Must be tested before the range branch, since std::string is a range too and would otherwise
    // be written as a list of characters.
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        // Made an array explicitly, so that an empty list is written as [] and not as null.
        Json list = Json::array();
        for (const auto& element : value) list.push_back(WriteValue(element));
        return list;
    } else {
        Json object;
        // The ordered JSON type keeps keys in the order of insertion, which is what gives the file
        // the order of the record.
        VisitFields(value, [&](const char* key, const auto& field) { object[key] = WriteValue(field); });
        return object;
    }
}

// Far longer than any text that the game writes, and short enough that a player's configuration, which carries several
// of them to the other players, always fits its encoding. A longer one counts as missing.
constexpr size_t kLongestText = 256;

// Counts bytes and not characters: 256 bytes are kept, 257 give an empty optional and a warning
// that names the place.
std::optional<std::string> ReadText(const DataNode& node) {
    std::string text = node.AsString();
    if (text.size() <= kLongestText) return text;
    log::Warning("{} is {} bytes long, over {}, and counts as missing", node.Where(), text.size(), kLongestText);
    return std::nullopt;
}

template <class T>
void ReadValue(const DataNode& node, T& value) {
    if constexpr (std::same_as<T, std::string>) {
        value = ReadText(node).value_or("");
    } else if constexpr (Plain<T>) {
        Read(node, value);
    } else if constexpr (std::same_as<T, std::vector<std::string>>) {
        // Lists of ids have a branch of their own so that an overlong element is dropped, leaving
        // the list shorter, instead of staying behind as an empty id.
        value.clear();
        for (const DataNode& element : node.Elements()) {
            if (std::optional<std::string> text = ReadText(element)) value.push_back(*std::move(text));
        }
    } else if constexpr (std::ranges::range<T>) {
        // A list is replaced as a whole, even for ReadOnto. Each element starts from a default
        // record, so members that it lacks are zero and are not taken from the element that stood
        // there before.
        value.clear();
        for (const DataNode& element : node.Elements()) ReadValue(element, value.emplace_back());
    } else {
        // A nested record is filled in place, member by member. Under ReadOnto, {"seasons":
        // {"next": 3}} changes next and leaves current, maxMatches and currentMatch alone.
        VisitFields(value, [&](const char* key, auto& field) {
            if (const std::optional<DataNode> member = node.Find(key)) ReadValue(*member, field);
        });
    }
}

}  // namespace

std::string ToJson(const PlayerData& profile) {
    // An indent of -1 puts everything on one line. With the replace handler, bytes that are not
    // valid UTF-8 become the replacement character; the default handler would throw and the
    // profile could not be written.
    return WriteValue(profile).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Read(const DataNode& node, PlayerData& profile) {
    // Clears what the profile held, so that missing fields end up zero. If a DataError follows,
    // the profile is left with the defaults and whatever was read before it.
    profile = {};
    ReadValue(node, profile);
}

// Works on its own copy, so a DataError leaves the caller's profile as it was.
PlayerData ReadOnto(const DataNode& node, PlayerData profile) {
    ReadValue(node, profile);
    return profile;
}

}  // namespace korvalen

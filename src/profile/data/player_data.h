#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The saved profile. The fields are named, spelled and ordered like the keys of its file.
namespace korvalen {

// Stands for no hat, no sticker, no chest and no loot.
inline constexpr const char* kNone = "none";

// The car that every player owns.
inline constexpr const char* kStarterCarId = "car_00";

inline constexpr size_t kChestSlotCount = 4;

// The values of ChestSlotData::status.
namespace chest_status {
inline constexpr const char* kEmpty = "empty";
inline constexpr const char* kLocked = "locked";
inline constexpr const char* kCountdown = "countdown";
inline constexpr const char* kInProgress = "in_progress";
inline constexpr const char* kReady = "ready";
}  // namespace chest_status

// One of the chest slots, the free chest or the goal chest.
struct ChestSlotData {
    static constexpr const char* kNoSlotId = "-1";
    static constexpr int64_t kNoTime = -1;

    std::string ID;  // the slot's index, or kNoSlotId
    std::string status;
    std::string chestID;
    int64_t clickedTime = 0;  // local DateTime ticks at which the timer started, or kNoTime
    int has = 0;              // goals collected for the goal chest

    bool operator==(const ChestSlotData&) const = default;
};

// What the player has of one car, hat or sticker.
struct InventoryData {
    std::string ID;
    int level = 0;  // from 0
    int card = 0;   // collected towards the next upgrade

    bool operator==(const InventoryData&) const = default;
};

// How far one arcade cosmetic is from being unlocked.
struct SpinnerData {
    std::string StoreID;
    int own = 0;
    bool isLocked = false;
    bool isUsed = false;

    bool operator==(const SpinnerData&) const = default;
};

struct CurrentTournamentData {
    static constexpr int kFirstRound = 4;

    bool participated = false;
    bool ended = false;
    bool played = false;
    bool bonusCollected = false;
    bool hasSecondChance = false;
    int round = 0;  // counts down to 0, the final
    std::string startTime;
    std::string endTime;

    bool operator==(const CurrentTournamentData&) const = default;
};

struct TournamentData {
    int participated = 0;
    int win = 0;
    int lose = 0;
    CurrentTournamentData current;

    bool operator==(const TournamentData&) const = default;
};

struct Seasons {
    int current = 0;
    int next = 0;
    int maxMatches = 0;
    int currentMatch = 0;

    bool operator==(const Seasons&) const = default;
};

// Coins and gems that the profile has granted, as a chest that it spent, a gem pack that it credited, an exchange that
// it made or a match that it settled in the same save, with the gems paid for them, the chest counted and what the
// match adds, that the back end's journal has yet to be given. The journal takes each once, by its id.
struct OwedGrant {
    std::string ID;
    int coin = 0;
    int gem = 0;
    std::string from;         // what granted them, for the log
    int price = 0;            // gems paid for them, taken first
    bool opensChest = false;  // counts an opened chest after the coins and gems

    // A settled match counts as played and adds its goals and points before its coins; a won one counts as won, and
    // the chest that it earned is counted last.
    bool settlesMatch = false;
    int goal = 0;
    int point = 0;
    bool winsMatch = false;
    bool earnsChest = false;

    bool operator==(const OwedGrant&) const = default;
};

// Times are DateTime texts, empty when unset. Coins and gems mirror the back end's totals.
struct PlayerData {
    bool firstOpen = false;  // true once the first start has set the profile up
    bool isTutorialCompleted = false;
    int openCount = 0;
    int attemptCount = 0;
    int ringPassCount = 0;
    int smashedRingCount = 0;
    int highScore = 0;
    int gameOverCount = 0;
    std::string segmantation;
    bool isVIP = false;
    bool hasPurchasedRemoveAds = false;
    int gold = 0;
    int coin = 0;
    bool muteSFX = false;
    bool vibrateOn = false;
    bool dayModeOn = false;
    std::string version;
    int stage = 0;
    int colorIndex = 0;
    std::string displayName;
    int league = 0;
    int experience = 0;
    int totalExperienceEarned = 0;
    int difficultyLevel = 0;
    int difficultyEXP = 0;
    int skinID = 0;
    int hatID = 0;
    int arenaID = 0;
    int ballID = 0;
    int gem = 0;
    std::string carID;
    std::string hatGUID;
    std::string stickerGUID;
    int totalGoalCount = 0;
    int winCount = 0;
    int pointCount = 0;
    bool rated = false;
    bool socialLoggedIn = false;
    std::string playFabID;
    std::vector<ChestSlotData> chestSlotDatas;
    ChestSlotData freeSlotData;
    ChestSlotData goalChestData;
    int chestOpenedCount = 0;
    int chestEarnedCount = 0;
    std::vector<SpinnerData> spinnerDatas;
    std::vector<SpinnerData> hatsData;
    std::vector<SpinnerData> arenasData;
    std::vector<SpinnerData> ballsData;
    std::vector<std::string> unlockedSpinnersIDs;
    std::vector<std::string> unlockedHatsIDs;
    std::vector<std::string> unlockedArenasIDs;
    std::vector<std::string> unlockedBallsIDs;
    std::string lastPlayedTime;
    std::string nextDay;
    TournamentData tournamentData;
    Seasons seasons;
    std::vector<std::string> ownedCarsIDs;
    std::deque<InventoryData> inventoryDatas;  // a record stays where it is when others are added
    std::vector<OwedGrant> owedGrants;         // missing from the files of earlier versions, which owe nothing
    std::string settledMatchID;                // the last online match settled; earlier versions kept it elsewhere

    bool operator==(const PlayerData&) const = default;
};

}  // namespace korvalen

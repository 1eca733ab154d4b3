#pragma once

#include <optional>
#include <string_view>

#include "base/date_time.h"
#include "base/event.h"
#include "base/files.h"
#include "engine/scene/singleton.h"
#include "profile/data/player_data.h"

namespace korvalen {

// Changes to the arcade records; what is not given stays as it is.
struct SeasonsChange {
    std::optional<int> current, next, maxMatch, currentMatch;
};
struct TournamentChange {
    std::optional<int> timesParticipated, win, lose;
    std::optional<bool> played, hasSecondChance;
    std::optional<int> round;
    std::optional<bool> participated, ended, bonusCollected;
};

// Keeps the player's profile in memory and in its file. It loads as it wakes, and every change is on disk, whole or not
// at all, before the call that makes it returns.
class DataManager final : public Singleton<DataManager>, public IManager {
public:
    static constexpr const char* originName = "playerData.json";

    explicit DataManager(const Path& dataFolder) : filePath(dataFolder / originName) {}

    void Init() override {}
    bool GetIsDone() const { return _isReady; }

    // A file that is not a profile is set aside, and the player starts afresh. A field that the file lacks reads as a
    // new player's.
    void LoadGameData();
    static std::optional<PlayerData> GetPersistendData(const Path& path, const PlayerData& fresh = {});

    // False when the file could not be written. The profile in memory stands, and goes out with the next save.
    bool SaveData();

    // Makes several changes and saves once, so that an interruption leaves all of them or none. False when the file
    // could not be written.
    bool ChangeTogether(const std::function<void()>& changes);

    // One of these two completes the profile at every start: the first for a new player, the second for a returning
    // one.
    void SetFirstOpen(const std::string& displayName);
    void SetOpenCount();

    // The player
    const std::string& GetDisplayName() const { return playerData.displayName; }
    void SetDisplayName(const std::string& value) { Set(playerData.displayName, value); }
    int GetOpenCount() const { return playerData.openCount; }
    bool GetFirstOpen() const { return playerData.firstOpen; }
    const std::string& GetVersion() const { return playerData.version; }
    void SetVersion(const std::string& value) { Set(playerData.version, value); }
    bool GetVibrateOn() const { return playerData.vibrateOn; }
    void SetVibrateOn(bool value) { Set(playerData.vibrateOn, value); }
    bool IsRated() const { return playerData.rated; }
    void SetIsRated(bool value) { Set(playerData.rated, value); }
    bool GetIsVIP() const { return playerData.isVIP; }
    void SetIsVIP(bool value) { Set(playerData.isVIP, value); }
    bool GetHasPurchasedRemoveAds() const { return playerData.hasPurchasedRemoveAds; }
    void SetHasPurchasedRemoveAds(bool value) { Set(playerData.hasPurchasedRemoveAds, value); }

    // Totals of the online game. Only the back-end client sets coins and gems.
    int GetCoinCount() const { return playerData.coin; }
    void SetCoinCount(int value) { Set(playerData.coin, value); }
    int GetTotalGem() const { return playerData.gem; }
    void SetTotalGem(int value) { Set(playerData.gem, value); }
    int GetTotalPoint() const { return playerData.pointCount; }
    void SetTotalPoint(int value) { Set(playerData.pointCount, value); }
    int GetTotalGoalCount() const { return playerData.totalGoalCount; }
    void SetTotalGoalCount(int value) { Set(playerData.totalGoalCount, value); }
    int GetAttemptCount() const { return playerData.attemptCount; }
    void SetAttemptCount(int value) { Set(playerData.attemptCount, value); }
    int GetWinCount() const { return playerData.winCount; }
    void SetWinCount(int value) { Set(playerData.winCount, value); }
    int GetTotalChestOpened() const { return playerData.chestOpenedCount; }
    void SetTotalChestOpened(int value) { Set(playerData.chestOpenedCount, value); }
    int GetTotalChestEarned() const { return playerData.chestEarnedCount; }
    void SetTotalChestEarned(int value) { Set(playerData.chestEarnedCount, value); }

    // Equipment
    const std::string& GetCarID() const { return playerData.carID; }
    void SetCarID(const std::string& value) { Set(playerData.carID, value); }
    const std::string& GetHatGUID() const { return playerData.hatGUID; }
    void SetHatGUID(const std::string& value) { Set(playerData.hatGUID, value); }
    const std::string& GetStickerGUID() const { return playerData.stickerGUID; }
    void SetStickerGUID(const std::string& value) { Set(playerData.stickerGUID, value); }

    // Arcade progress and choices
    bool GetTutorialComplete() const { return playerData.isTutorialCompleted; }
    void SetTutorialComplete(bool value) { Set(playerData.isTutorialCompleted, value); }
    int GetGold() const { return playerData.gold; }
    void SetGold(int value) { Set(playerData.gold, value); }
    int GetPlayerLeague() const { return playerData.league; }
    void SetPlayerLeague(int value) { Set(playerData.league, value); }
    int GetPlayerEXP() const { return playerData.experience; }
    void SetPlayerEXP(int value) { Set(playerData.experience, value); }
    int GetTotalEXPEarned() const { return playerData.totalExperienceEarned; }
    void SetTotalEXPEarned(int value) { Set(playerData.totalExperienceEarned, value); }
    int GetDifficultyLevel() const { return playerData.difficultyLevel; }
    void SetDifficultyLevel(int value) { Set(playerData.difficultyLevel, value); }
    int GetDifficultyEXP() const { return playerData.difficultyEXP; }
    void SetDifficultyEXP(int value) { Set(playerData.difficultyEXP, value); }
    int GetColorIndex() const { return playerData.colorIndex; }
    void SetColorIndex(int value) { Set(playerData.colorIndex, value); }
    int GetSkinID() const { return playerData.skinID; }
    void SetSkinID(int value) { Set(playerData.skinID, value); }
    int GetHatID() const { return playerData.hatID; }
    void SetHatID(int value) { Set(playerData.hatID, value); }
    int GetArenaID() const { return playerData.arenaID; }
    void SetArenaID(int value) { Set(playerData.arenaID, value); }
    int GetBallID() const { return playerData.ballID; }
    void SetBallID(int value) { Set(playerData.ballID, value); }

    // Carried in the file; no rule depends on them.
    const std::string& GetPlayFabID() const { return playerData.playFabID; }
    void SetPlayFabID(const std::string& value) { Set(playerData.playFabID, value); }
    bool GetMuteSFX() const { return playerData.muteSFX; }
    void SetMuteSFX(bool value) { Set(playerData.muteSFX, value); }
    int GetHighScore() const { return playerData.highScore; }
    void SetHighScore(int value) { Set(playerData.highScore, value); }
    int GetSmashedRingCount() const { return playerData.smashedRingCount; }
    void SetSmashedRingCount(int value) { Set(playerData.smashedRingCount, value); }
    int GetRingPassCount() const { return playerData.ringPassCount; }
    void SetRowPassCount(int value) { Set(playerData.ringPassCount, value); }
    int GetGameOverCount() const { return playerData.gameOverCount; }
    void SetGameOverCount(int value) { Set(playerData.gameOverCount, value); }
    const std::string& GetSegmantation() const { return playerData.segmantation; }
    void SetSegmantation(const std::string& value) { Set(playerData.segmantation, value); }
    bool GetDayMode() const { return playerData.dayModeOn; }
    void SetDayMode(bool value) { Set(playerData.dayModeOn, value); }
    int GetStage() const { return playerData.stage; }
    void SetStage(int value) { Set(playerData.stage, value); }
    bool GetSocialLoggedIn() const { return playerData.socialLoggedIn; }
    void SetSocialLoggedIn(bool value) { Set(playerData.socialLoggedIn, value); }

    // Items. A record that is handed out is the profile's own: change it in place inside `ChangeTogether`.
    const std::vector<std::string>& GetOwnedCarsIDs() const { return playerData.ownedCarsIDs; }
    bool OwnsCar(std::string_view id) const;
    void AddOwnedCarsIDToList(const std::string& id);
    InventoryData* GetInventoryDataWithId(std::string_view id);
    InventoryData& AddNewInventoryToData(const std::string& id);

    // Coins and gems owed to the back end's journal. An owed grant is added in the same save as what grants it, and
    // removed once the journal holds it.
    const std::vector<OwedGrant>& GetOwedGrants() const { return playerData.owedGrants; }
    // Only those that the file holds: a grant whose save failed is not yet owed, for a kill would forget it.
    std::vector<OwedGrant> GetSavedOwedGrants() const;
    bool OwesGrant(std::string_view id) const;
    bool AddOwedGrant(OwedGrant grant);  // false when the save failed
    void RemoveOwedGrant(std::string_view id);

    // The last online match that was booked to the profile, in the save that owes what it brings, so that it is never
    // booked again.
    const std::string& GetSettledMatchID() const { return playerData.settledMatchID; }
    void SetSettledMatchID(const std::string& value) { Set(playerData.settledMatchID, value); }

    // Shows each grant once it is saved as owed, and before the journal has it, to a tool that keeps its own account.
    // Main thread; an empty observer ends it.
    using OwedGrantObserver = std::function<void(const OwedGrant&)>;
    static void ObserveOwedGrants(OwedGrantObserver observer);

    // Chests, likewise
    ChestSlotData& GetChestSlotDataWithIndex(size_t index) { return playerData.chestSlotDatas.at(index); }
    void SetChestSlotData(const ChestSlotData& /*changed*/) { SaveData(); }
    ChestSlotData& GetFreeChestSlotData() { return playerData.freeSlotData; }
    void SetFreeChestSlotData(const ChestSlotData& slot) { Set(playerData.freeSlotData, slot); }
    ChestSlotData& GetGoalChestSlotData() { return playerData.goalChestData; }
    void SetGoalChestSlotData(const ChestSlotData& slot) { Set(playerData.goalChestData, slot); }

    // Arcade car skins
    void SetSpinnerSKUData(const std::string& storeID) { EnsureUnlockRecord(playerData.spinnerDatas, storeID); }
    void SetSpinnerSKUDataRealTime(std::string_view storeID, int own, bool isLocked) {
        SetUnlockProgress(playerData.spinnerDatas, storeID, own, isLocked);
    }
    void SetSpinnerSKUIsUsed(std::string_view storeID, bool isUsed) {
        MarkUsed(playerData.spinnerDatas, storeID, isUsed);
    }
    bool GetSpinnerSKULockedData(std::string_view storeID) const {
        return UnlockRecord(playerData.spinnerDatas, storeID).isLocked;
    }
    const std::vector<std::string>& GetAllUnlockedSpinners() const { return playerData.unlockedSpinnersIDs; }
    void AddUnlockedSpinnerIdToList(const std::string& storeID) { AddOnce(playerData.unlockedSpinnersIDs, storeID); }
    bool GetSpinnerSKUIsUsed(std::string_view storeID) const {
        return UnlockRecord(playerData.spinnerDatas, storeID).isUsed;
    }
    int GetSpinnerSKUData(std::string_view storeID) const { return UnlockRecord(playerData.spinnerDatas, storeID).own; }
    void SetSpinnerSKUOwnData(std::string_view storeID, int own) {
        SetSpinnerSKUDataRealTime(storeID, own, GetSpinnerSKULockedData(storeID));
    }
    const std::string& GetUnlockedSpinnerAtIndex(size_t index) const {
        return playerData.unlockedSpinnersIDs.at(index);
    }
    void SetAllUnlockedSpinners(const std::vector<std::string>& ids) { Set(playerData.unlockedSpinnersIDs, ids); }
    void RemoveUnlockedSpinnerAtIndex(size_t index);
    void DeleteUnlockedSpinnerFromList(std::string_view storeID);

    // Arcade toppers
    void SetHatsSKUData(const std::string& storeID) { EnsureUnlockRecord(playerData.hatsData, storeID); }
    void SetHatsSKUDataRealTime(std::string_view storeID, int own, bool isLocked) {
        SetUnlockProgress(playerData.hatsData, storeID, own, isLocked);
    }
    void SetHatSKUIsUsed(std::string_view storeID, bool isUsed) { MarkUsed(playerData.hatsData, storeID, isUsed); }
    bool GetHatsSKULockedData(std::string_view storeID) const {
        return UnlockRecord(playerData.hatsData, storeID).isLocked;
    }
    const std::vector<std::string>& GetAllUnlockedHats() const { return playerData.unlockedHatsIDs; }
    void AddUnlockedHatIdToList(const std::string& storeID) { AddOnce(playerData.unlockedHatsIDs, storeID); }

    // Arcade arenas
    void SetArenaSKUData(const std::string& storeID) { EnsureUnlockRecord(playerData.arenasData, storeID); }
    void SetArenaSKUDataRealTime(std::string_view storeID, int own, bool isLocked) {
        SetUnlockProgress(playerData.arenasData, storeID, own, isLocked);
    }
    void SetArenaSKUIsUsed(std::string_view storeID, bool isUsed) { MarkUsed(playerData.arenasData, storeID, isUsed); }
    bool GetArenaSKULockedData(std::string_view storeID) const {
        return UnlockRecord(playerData.arenasData, storeID).isLocked;
    }
    const std::vector<std::string>& GetAllUnlockedArenas() const { return playerData.unlockedArenasIDs; }
    void AddUnlockedArenaIdToList(const std::string& storeID) { AddOnce(playerData.unlockedArenasIDs, storeID); }

    // Arcade balls
    void SetBallSKUData(const std::string& storeID) { EnsureUnlockRecord(playerData.ballsData, storeID); }
    void SetBallSKUDataRealTime(std::string_view storeID, int own, bool isLocked) {
        SetUnlockProgress(playerData.ballsData, storeID, own, isLocked);
    }
    void SetBallSKUIsUsed(std::string_view storeID, bool isUsed) { MarkUsed(playerData.ballsData, storeID, isUsed); }
    bool GetBallsSKULockedData(std::string_view storeID) const {
        return UnlockRecord(playerData.ballsData, storeID).isLocked;
    }
    const std::vector<std::string>& GetAllUnlockedBalls() const { return playerData.unlockedBallsIDs; }
    void AddUnlockedBallIdToList(const std::string& storeID) { AddOnce(playerData.unlockedBallsIDs, storeID); }

    // Arcade seasons and tournaments
    Seasons& GetPlayerSeasonInfo() { return playerData.seasons; }
    void SetPlayerSeasonsInfo(const SeasonsChange& change);
    TournamentData& GetTournamentData() { return playerData.tournamentData; }
    void SetTournamentData(const TournamentChange& change);
    CurrentTournamentData& GetCurrentTournamentData() { return playerData.tournamentData.current; }
    void SetCurrentTournamentData(const CurrentTournamentData& current) { Set(GetCurrentTournamentData(), current); }
    std::optional<DateTime> GetCurrentTournamentEndTime() const;
    void CreateNewTournamentData(DateTime now, DateTime previousEnd);
    void SetCurrentTournamentStartAndEndTime(DateTime utc);

    // The daily check. Without a time it takes the device's.
    const std::string& GetLastPlayedTime() const { return playerData.lastPlayedTime; }
    void SetLastPlayedTime(std::optional<DateTime> time);
    void CheckLastPlayedTime(DateTime time);

    PlayerData playerData;
    const Path filePath;
    bool isNewPlayer = false;

    // Something that the player must be told: the profile was damaged, or cannot be saved.
    Event<const std::string&> onProblem;

    // The daily check found a new day; the argument says whether the daily bonus is due.
    Event<bool> onNewDay;

private:
    void Awake() override;
    // What a new player starts from.
    PlayerData Seed() const;
    void CompleteProfile(bool isFirstStart);

    template <class Field>
    void Set(Field& field, const Field& value) {
        field = value;
        SaveData();
    }

    void AddOnce(std::vector<std::string>& ids, const std::string& id);
    void EnsureUnlockRecord(std::vector<SpinnerData>& records, const std::string& storeID);
    void SetUnlockProgress(std::vector<SpinnerData>& records, std::string_view storeID, int own, bool isLocked);
    void MarkUsed(std::vector<SpinnerData>& records, std::string_view storeID, bool isUsed);
    void NoteSavedGrants();

    // An item without a record is locked, with nothing counted.
    static SpinnerData UnlockRecord(const std::vector<SpinnerData>& records, std::string_view storeID);

    bool _isReady = false;
    bool _isChangingTogether = false;
    bool _didLastSaveFail = false;
    std::string _savedText;
    std::vector<std::string> _observedGrants;
    std::vector<std::string> _savedGrants;  // the ids of the owed grants in the file as last read or written
};

}  // namespace korvalen

#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"

namespace korvalen {

// Fetches and applies the remote configuration, and reports what players do to the analytics and attribution services.
// Reports may be made at any time, wait for nothing and cannot fail.
//
// It needs the RemoteConfig, Device, RunSwitches and MatchmakingSettings services and those of platform/analytics/.
class AnalyticManager final : public Singleton<AnalyticManager>, public IManager {
public:
    void Init() override;

    // Starts the second analytics service, which comes before everything else.
    void StartDesignAnalytics();

    // Sets `isRemoteDataReady` in the end, whatever the outcome. What it fetched is applied to MatchDefaults,
    // RuntimeSetup and RunSwitches.
    void FetchDataAsync();

    // The version under which matchmaking connects, so that players with different controls never meet.
    std::string GetABMatchMakingVersion(const std::string& version) const;

    bool GetRemoteDash() const;
    bool GetRemoteNitro() const;
    bool GetRemoteAcceleration() const;
    bool GetRemoteConfigRevertButton() const;
    std::string GetRemoteConfigVersion() const;
    std::string GetGamePadConfig() const;

    // Matches. `playerCount` is the size of a team, and `message` is "ai", "human" or "mixed".
    void LogGameCompletedEvent(int playerCount, const std::string& type);
    void LogGoalScoredEvent(int goal, int playerCount);
    void LogAIHumanCountEvent(const std::string& message);
    void LogEmoteSend(int id);

    // Economy
    void LogChestSlotFullEvent();
    void LogInGameExchange(const std::string& productID);
    void LogChestEvent(const std::string& chestType);
    void LogNewCarUnlock(const std::string& carID);
    void LogCarUpgrade(const std::string& carID);
    void LogInAppTransactionEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemID, const std::string& cartType,
                                  const std::string& transactionID, double price);
    void LogResourceEvent(const std::string& resourceFunction, const std::string& currency, int amount,
                          const std::string& itemType, const std::string& itemID);

    // Adverts
    void LogInterImpressionEvent();
    void LogInterClickEvent();
    void LogRewardedImpressionEvent();
    void LogAdsEvent(const std::string& adType);

    // The arcade mode's daily tournament is not measured.
    void LogDTStart(int /*round*/) {}
    void LogDTAttemptCount(int /*attempt*/) {}
    void LogDTCompleted() {}

    bool isRemoteDataReady = false;
    bool ready = false;

private:
    void Awake() override;
    void SetDefaults() const;
    void CheckDependencies();
    void FetchComplete();
    void ApplyFetchedValues() const;
    bool IsOn(const char* key) const;

    template <class Service>
    Service& Use() const {
        return GetScene().Services().Get<Service>();
    }

    // The attribution service's tokens for its events.
    std::string ADJUST_INTER_IMPRESSION;
    std::string ADJUST_INTER_CLICK;
    std::string ADJUST_REWARDED_IMPRESSION;
    std::string ADJUST_INAPP_REVENUE;
};

}  // namespace korvalen

/*
 * Fans each report out to the services that need it: event analytics gets a name with parameters,
 * design analytics a path whose levels are split by colons, and attribution a token. Most reports
 * also write a debug line. The methods keep no state, but the attribution tokens are members that
 * Awake fills, so it must have run before the advert and purchase reports. Names are built from
 * the arguments, so a changed argument text starts a new series in the reports.
 */
#include "base/log.h"
#include "platform/analytics/analytics_services.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"

// AnalyticManager's reports: every event name, parameter and design path of the game.
namespace korvalen {

namespace {

void Log(const std::string& message) {
    log::Debug("<color=yellow>[Analytics]</color> {}", message);
}

std::string TeamSizeText(int playerCount) {
    // The one argument is used twice: 3 gives "3v3".
    return fmt::format("{0}v{0}", playerCount);
}

}  // namespace

void AnalyticManager::LogGameCompletedEvent(int playerCount, const std::string& type) {
    const std::string team = TeamSizeText(playerCount);
    // One match gives three events, so it can be counted by both properties together or by either
    // alone. For 2 players and type "classic" they are "game_completed", "2v2_match" and
    // "classic_match", and the completion path is game, classic, 2v2.
    Use<EventAnalytics>().LogEvent("game_completed", {{"mode", type}, {"team", team}});
    Use<EventAnalytics>().LogEvent(team + "_match");
    Use<EventAnalytics>().LogEvent(type + "_match");
    Use<DesignAnalytics>().LogCompletion({"game", type, team});
    Log("complete --> " + team + "_" + type);
}

void AnalyticManager::LogGoalScoredEvent(int goal, int playerCount) {
    const std::string team = TeamSizeText(playerCount);
    // Goal 2 in a team of 3 is sent as "goal_scored" and "goal_scored_in_3v3", both with the
    // number 2, and as the path "goal:3v3:2".
    Use<EventAnalytics>().LogEvent("goal_scored", {{"goal", goal}});
    Use<EventAnalytics>().LogEvent("goal_scored_in_" + team, {{"goal", goal}});
    Use<DesignAnalytics>().LogDesign(fmt::format("goal:{}:{}", team, goal));
    Log(fmt::format("goal --> {} -> scored : {}", team, goal));
}

void AnalyticManager::LogAIHumanCountEvent(const std::string& message) {
    const std::string full = "full_" + message;
    // Only the design path and the log treat "mixed" apart. "ai" gives "full_ai" everywhere, while
    // "mixed" gives "matchmaking:mixed" here but "full_mixed" in both events. The reference is
    // sound because both strings outlive it.
    const std::string& step = message == "mixed" ? message : full;
    Use<EventAnalytics>().LogEvent("completed_with_" + full);
    Use<EventAnalytics>().LogEvent("matchmaking", {{"player_type", full}});
    Use<DesignAnalytics>().LogDesign("matchmaking:" + step);
    Log("Matchmaking --> " + step);
}

void AnalyticManager::LogEmoteSend(int id) {
    // The id is sent as text, unlike the goal number above, which stays numeric.
    Use<EventAnalytics>().LogEvent("emote_send", {{"emote_id", std::to_string(id)}});
    Use<DesignAnalytics>().LogDesign("emote_send:" + std::to_string(id));
    Log("emote --> send");
}

void AnalyticManager::LogChestSlotFullEvent() {
    Use<EventAnalytics>().LogEvent("chest_slot_full");
    Use<DesignAnalytics>().LogDesign("chest_slot_full");
    Log("chest --> slot_full");
}

void AnalyticManager::LogInGameExchange(const std::string& productID) {
    Use<EventAnalytics>().LogEvent("in_game_exchange", {{"purchased", productID}});
    Use<DesignAnalytics>().LogDesign("in_game_exchange:" + productID);
    Log("In Game Exchange --> " + productID);
}

void AnalyticManager::LogChestEvent(const std::string& chestType) {
    // Type "gold" gives "chest_unlocked" with the type as parameter, then "gold_unlocked", and the
    // path "chest:gold_unlocked".
    Use<EventAnalytics>().LogEvent("chest_unlocked", {{"chest_ID", chestType}});
    Use<EventAnalytics>().LogEvent(chestType + "_unlocked");
    Use<DesignAnalytics>().LogDesign("chest:" + chestType + "_unlocked");
    Log("unlocked --> " + chestType);
}

void AnalyticManager::LogNewCarUnlock(const std::string& carID) {
    Use<EventAnalytics>().LogEvent("new_car_unlocked", {{"car_ID", carID}});
    Use<DesignAnalytics>().LogDesign("new_car_unlocked:" + carID);
    Log("unlocked --> new_car");
}

void AnalyticManager::LogCarUpgrade(const std::string& carID) {
    Use<EventAnalytics>().LogEvent("car_upgrade", {{"car_ID", carID}});
    Use<DesignAnalytics>().LogDesign("car_upgrade:" + carID);
    Log("upgrade --> car");
}

void AnalyticManager::LogInAppTransactionEvent(const std::string& currency, int amount, const std::string& itemType,
                                               const std::string& itemID, const std::string& cartType,
                                               const std::string& transactionID, double price) {
    // amount, in cents as the log line below says, goes to design analytics, while attribution
    // gets price. The two are not derived from each other, so the caller must pass matching
    // values.
    Use<DesignAnalytics>().LogBusiness({currency, amount, itemType, itemID}, cartType);
    Log(fmt::format("Transaction --> {} {}cent --> {} : {}", currency, amount, itemType, itemID));
    Use<EventAnalytics>().LogEvent(BackendManager::Instance()->currentUserID,
                                   {{"transaction_id", transactionID}, {"item_id", itemID}});
    Use<Attribution>().Track(ADJUST_INAPP_REVENUE, Attribution::Revenue{price, currency});
}

void AnalyticManager::LogResourceEvent(const std::string& resourceFunction, const std::string& currency, int amount,
                                       const std::string& itemType, const std::string& itemID) {
    // The comparison is exact, so "Add" is refused too. A refused call only writes the log line
    // and reports nothing.
    if (resourceFunction != "add" && resourceFunction != "subtract") {
        return Log("Source ----> Please check your _resourceFunction pass add or subtract ");
    }
    using enum DesignAnalytics::Flow;
    // After the check above, anything but "add" can only be "subtract", which makes it a Sink.
    Use<DesignAnalytics>().LogResource(resourceFunction == "add" ? Source : Sink, {currency, amount, itemType, itemID});
}

void AnalyticManager::LogInterImpressionEvent() {
    Log("Ads ---> inter impression");
    // Only attribution hears of this. AdsManager calls LogAdsEvent right after it to inform the
    // other two services.
    Use<Attribution>().Track(ADJUST_INTER_IMPRESSION);
}

void AnalyticManager::LogInterClickEvent() {
    Use<Attribution>().Track(ADJUST_INTER_CLICK);
    Log("Ads ---> inter clicked");
}

void AnalyticManager::LogRewardedImpressionEvent() {
    Log("Ads ---> rewarded impression");
    Use<Attribution>().Track(ADJUST_REWARDED_IMPRESSION);
}

void AnalyticManager::LogAdsEvent(const std::string& adType) {
    // "inter" becomes "inter_impression" and "rewarded" becomes "rewarded_impression", used both
    // as event name and as design path.
    const std::string impression = adType + "_impression";
    Use<EventAnalytics>().LogEvent(impression);
    Use<DesignAnalytics>().LogDesign(impression);
    Log("Ads ---> " + impression);
}

}  // namespace korvalen

#include "frontend/results/results_clerk.h"

#include <algorithm>

#include "base/asset_store.h"
#include "base/log.h"
#include "client/gui/kit/pictures.h"
#include "engine/host/desktop.h"
#include "engine/host/saved_settings.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/results/match_chests.h"
#include "platform/rooms/room_network.h"
#include "profile/data/data_manager.h"
#include "profile/setup/matchmaking_settings.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"
#include "services/menus/menu_hooks.h"

namespace korvalen {
namespace {

using Outcome = MatchResult::Outcome;

constexpr const char* kSettledMatchKey = "Korvalen_SettledMatch";

// A draw pays this fraction of a win.
constexpr int kDrawDivisor = 4;

constexpr std::array kGameTypeNames{"Quickmatch", "Premade", "Private", "Friendly"};

int PointsFor(Outcome outcome) {
    return outcome == Outcome::Win ? 3 : outcome == Outcome::Draw ? 1 : -1;
}

const char* KindOfCompany(int humans, int bots) {
    if (humans == 1 && bots > 0) return "ai";
    return humans > 1 && bots == 0 ? "human" : "mixed";
}

void ShowTotal(Scene& scene, ProfileDisplay::Total total, int value) {
    if (ProfileDisplay* menu = scene.Services().Find<ProfileDisplay>()) menu->ShowTotal(total, value);
}

}  // namespace

void ResultsClerk::Awake() {
    const DataNode settings = GetScene().Assets().ReadData("setup/results.json");
    _leastCoins = settings["coinReward"]["min"].AsInt(0, 100'000);
    _mostCoins = settings["coinReward"]["max"].AsInt(_leastCoins, 100'000);
    settings.GetOptional("listingPage", _listingPage);
    GetScene().Services().Provide<MatchSettlement>(*this);
}

MatchRewards ResultsClerk::Settle(const MatchResult& result) {
    const MatchResult::Player* player = result.LocalPlayer();
    if (!player || !Claim(result)) return {};

    // A local match is none of matchmaking's business, whatever it found last.
    const Matchmaking::Type type =
        result.isOnline ? GetScene().Services().Get<Matchmaking>().GameType() : Matchmaking::Type::Quickmatch;
    Report(result, kGameTypeNames.at(static_cast<size_t>(type)));

    MatchRewards rewards;
    if (type != Matchmaking::Type::Friendly) {
        DataManager::Instance()->ChangeTogether([&] {
            BookGoals(*player);
            BookCounters(result.LocalOutcome());
            BookPoints(result.LocalOutcome());
            rewards = Reward(result.LocalOutcome());
        });
    }
    if (!ShowingRateUs()) AdsManager::Instance()->ShowInterstitial();
    return rewards;
}

bool ResultsClerk::Claim(const MatchResult& result) {
    if (!result.isOnline) return true;
    SavedSettings& saved = GetScene().Services().Get<SavedSettings>();
    if (saved.GetString(kSettledMatchKey) == result.id) return false;
    saved.SetString(kSettledMatchKey, result.id);
    return true;
}

void ResultsClerk::Report(const MatchResult& result, std::string_view gameType) const {
    AnalyticManager& analytics = *AnalyticManager::Instance();
    const int teamSize = static_cast<int>(result.teams[0].players.size());

    // One report of the match as a whole is enough.
    if (result.isOnline && GetScene().Services().Get<RoomNetwork>().IsMasterClient()) {
        const int seats = teamSize + static_cast<int>(result.teams[1].players.size());
        analytics.LogAIHumanCountEvent(KindOfCompany(seats - result.botCount, result.botCount));
        analytics.LogGameCompletedEvent(teamSize, std::string(gameType));
    }
    analytics.LogGoalScoredEvent(result.LocalPlayer()->goals, teamSize);
}

void ResultsClerk::BookGoals(const MatchResult::Player& player) const {
    DataManager& profile = *DataManager::Instance();
    const int netGoals = player.goals - player.ownGoals;
    profile.SetTotalGoalCount(profile.GetTotalGoalCount() + netGoals);
    BackendManager::Instance()->UpdateGoals(netGoals);
    ShowTotal(GetScene(), ProfileDisplay::Total::Goals, profile.GetTotalGoalCount());
    if (MatchChests* chests = GetScene().Services().Find<MatchChests>()) chests->CountGoals(player.goals);
}

void ResultsClerk::BookPoints(Outcome outcome) const {
    DataManager& profile = *DataManager::Instance();
    profile.SetTotalPoint(std::max(0, profile.GetTotalPoint() + PointsFor(outcome)));
    BackendManager::Instance()->AddPoint(PointsFor(outcome));
    ShowTotal(GetScene(), ProfileDisplay::Total::Points, profile.GetTotalPoint());
}

void ResultsClerk::BookCounters(Outcome outcome) const {
    BackendManager& backend = *BackendManager::Instance();
    backend.UpdateAttemptCount(backend.GetAttemptCount() + 1);
    if (outcome == Outcome::Win) backend.UpdateWinCount(backend.GetWinCount() + 1);
}

MatchRewards ResultsClerk::Reward(Outcome outcome) const {
    if (outcome == Outcome::Lose) return {};
    if (outcome == Outcome::Draw) return {.coins = PayCoins(kDrawDivisor)};

    MatchRewards rewards{.coins = PayCoins(1), .asksForRating = ShowingRateUs()};
    if (MatchChests* chests = GetScene().Services().Find<MatchChests>()) rewards.chest = chests->AwardChest();
    if (rewards.chest && !rewards.chest->isGranted) AnalyticManager::Instance()->LogChestSlotFullEvent();
    return rewards;
}

MatchRewards::Line ResultsClerk::PayCoins(int divisor) const {
    BackendManager& backend = *BackendManager::Instance();
    const int coins = GetScene().GetRandom().Range(_leastCoins, _mostCoins + 1) / divisor;
    backend.UpdateTotalCoin(backend.GetTotalCoin() + coins);
    return {kit::IconAsset("coin"), fmt::format("+{}", coins)};
}

bool ResultsClerk::ShowingRateUs() {
    const DataManager& profile = *DataManager::Instance();
    const int wins = profile.GetWinCount();
    if (profile.IsRated() || !(wins == 1 || wins == 5 || (wins != 0 && wins % 15 == 0))) return false;
    log::Debug("<color=yellow>[Rate US]</color> ---> rate us showing");
    return true;
}

void ResultsClerk::OnRatingAnswered(bool wantsToRate) {
    if (wantsToRate && !_listingPage.empty()) desktop::OpenLink(_listingPage);
    DataManager::Instance()->SetIsRated(true);
}

void ResultsClerk::OnPlayBegan() {
    // The party must still be remembered after any number of rematches.
    const MatchmakingHelper helper(GetScene());
    const float timeout = GetScene().Services().Get<MatchmakingSettings>().PremadeReconnectToRoomTimeoutInSec;
    if (const std::optional<std::string> party = helper.TryGetCurrentPrivateRoom(timeout))
        helper.SavePrivateRoomActivity(*party);
}

}  // namespace korvalen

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
#include "protocol/secrets.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"
#include "services/menus/menu_hooks.h"

namespace korvalen {
namespace {

using Outcome = MatchResult::Outcome;

// Earlier versions noted the last settled match here, before they booked it.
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
    if (!player || IsSettled(result)) return {};

    // A local match is none of matchmaking's business, whatever it found last.
    const Matchmaking::Type type =
        result.isOnline ? GetScene().Services().Get<Matchmaking>().GameType() : Matchmaking::Type::Quickmatch;
    Report(result, kGameTypeNames.at(static_cast<size_t>(type)));

    // The back end keeps a file of its own, so what the match brings it is owed in the save that books the match to the
    // profile and marks it settled, and paid from there once saved: a kill at any point neither keeps the coins without
    // the chest nor pays them twice, and a result that comes again after a kill before the save is settled then.
    MatchRewards rewards;
    DataManager& profile = *DataManager::Instance();
    const bool isSaved = profile.ChangeTogether([&] {
        if (result.isOnline) profile.SetSettledMatchID(result.id);
        if (type == Matchmaking::Type::Friendly) return;
        OwedGrant grant{
            .ID = "match " + protocol::SecureRandomHex(8), .from = "match " + result.id, .settlesMatch = true};
        BookGoals(*player, grant);
        BookCounters(result.LocalOutcome(), grant);
        BookPoints(result.LocalOutcome(), grant);
        rewards = Reward(result.LocalOutcome(), grant);
        profile.AddOwedGrant(std::move(grant));
    });
    if (isSaved) {
        // Also where a profile that is later set aside as damaged does not take it with it.
        if (result.isOnline) GetScene().Services().Get<SavedSettings>().SetString(kSettledMatchKey, result.id);
        BackendManager::Instance()->PayOwedGrants();
    }
    if (!ShowingRateUs()) AdsManager::Instance()->ShowInterstitial();
    return rewards;
}

bool ResultsClerk::IsSettled(const MatchResult& result) const {
    return result.isOnline && (DataManager::Instance()->GetSettledMatchID() == result.id ||
                               GetScene().Services().Get<SavedSettings>().GetString(kSettledMatchKey) == result.id);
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

void ResultsClerk::BookGoals(const MatchResult::Player& player, OwedGrant& grant) const {
    DataManager& profile = *DataManager::Instance();
    grant.goal = player.goals - player.ownGoals;
    profile.SetTotalGoalCount(profile.GetTotalGoalCount() + grant.goal);
    ShowTotal(GetScene(), ProfileDisplay::Total::Goals, profile.GetTotalGoalCount());
    if (MatchChests* chests = GetScene().Services().Find<MatchChests>()) chests->CountGoals(player.goals);
}

void ResultsClerk::BookPoints(Outcome outcome, OwedGrant& grant) const {
    DataManager& profile = *DataManager::Instance();
    grant.point = PointsFor(outcome);
    profile.SetTotalPoint(std::max(0, profile.GetTotalPoint() + grant.point));
    ShowTotal(GetScene(), ProfileDisplay::Total::Points, profile.GetTotalPoint());
}

// The profile counts them at once, as the back end will once the grant is paid.
void ResultsClerk::BookCounters(Outcome outcome, OwedGrant& grant) const {
    DataManager& profile = *DataManager::Instance();
    const BackendManager& backend = *BackendManager::Instance();
    profile.SetAttemptCount(backend.GetAttemptCount() + 1);
    grant.winsMatch = outcome == Outcome::Win;
    if (grant.winsMatch) profile.SetWinCount(backend.GetWinCount() + 1);
}

MatchRewards ResultsClerk::Reward(Outcome outcome, OwedGrant& grant) const {
    if (outcome == Outcome::Lose) return {};
    if (outcome == Outcome::Draw) return {.coins = PayCoins(kDrawDivisor, grant)};

    MatchRewards rewards{.coins = PayCoins(1, grant), .asksForRating = ShowingRateUs()};
    if (MatchChests* chests = GetScene().Services().Find<MatchChests>()) rewards.chest = chests->AwardChest();
    if (rewards.chest) grant.earnsChest = rewards.chest->isGranted;
    if (rewards.chest && !rewards.chest->isGranted) AnalyticManager::Instance()->LogChestSlotFullEvent();
    return rewards;
}

MatchRewards::Line ResultsClerk::PayCoins(int divisor, OwedGrant& grant) const {
    grant.coin = GetScene().GetRandom().Range(_leastCoins, _mostCoins + 1) / divisor;
    return {kit::IconAsset("coin"), fmt::format("+{}", grant.coin)};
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

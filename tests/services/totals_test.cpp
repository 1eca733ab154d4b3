/*
 * Checks how a player's totals move between the saved profile, the back end manager and a real
 * server: at a login, during play and over an outage. Changes go in through the manager, or into
 * the profile before LogIn, and are read back from the profile. Answers arrive only while Await
 * runs frames and the network, so what is read right after a change is still the local state.
 */
#include <gmock/gmock.h>

#include "platform/backend/change_journal.h"
#include "server/test_player.h"
#include "services/services_scene.h"

namespace korvalen {
namespace {

using namespace testing;
using Total = ProfileDisplay::Total;

struct Totals : Test, ServicesScene {
    // The observer set by RecordChanges points at this fixture and outlives it unless it is
    // replaced here, before the members it writes to are gone.
    ~Totals() override { ChangeJournal::ObserveAppends({}); }

    static constexpr const char* kFriendsLoad = "Loading the friend cache";

    // The kinds of the changes that are sent from now on, in order, each after the friends' loads asked for before it.
    void RecordChanges() {
        ChangeJournal::ObserveAppends([this](const ChangeJournal::Entry& entry, const std::string& /*grant*/) {
            // Catches up with the log first: if it shows 2 loads and friendsLoads is 1, one load
            // is listed ahead of this change.
            for (; friendsLoads < FriendsLoads(); ++friendsLoads) sent.emplace_back(kFriendsLoad);
            sent.push_back(entry.change.type);
        });
    }

    int FriendsLoads() const {
        const std::string text = log.Text();
        int count = 0;
        for (size_t at = text.find(kFriendsLoad); at != std::string::npos; at = text.find(kFriendsLoad, at + 1)) {
            ++count;
        }
        return count;
    }

    // Points and goals are given as amounts to add, wins and gems as new totals. From a new
    // account's 50 gems one call leads to 130, a second to 210.
    void EarnAWin() {
        backend->AddPoint(3);
        backend->UpdateGoals(2);
        backend->UpdateWinCount(backend->GetWinCount() + 1);
        backend->UpdateTotalGem(backend->GetTotalGem() + 80);
    }

    // In the order points, goals, wins, gems.
    std::vector<int> SavedTotals() const {
        return {profile.GetTotalPoint(), profile.GetTotalGoalCount(), profile.GetWinCount(), profile.GetTotalGem()};
    }

    std::vector<std::string> sent;
    // How many of the loads in the log are already listed in sent, or are to be left out of it.
    int friendsLoads = 0;
};

TEST_F(Totals, TheProfileFillsANewAccountAndTheAccountThenRulesTheProfile) {
    profile.SetWinCount(4);
    profile.SetTotalChestOpened(5);
    profile.SetTotalChestEarned(6);
    profile.SetAttemptCount(7);
    profile.SetVersion("1.2");
    LogIn();
    EXPECT_EQ(backend->GetAppVersion(), "1.2");

    // The fields not named here go back to their defaults. At the next login the 99,999 coins and
    // 500 points give way to the account's 100 and 0, while the open count goes the other way and
    // reaches the back end as 9.
    profile.playerData = {.openCount = 9, .coin = 99'999, .pointCount = 500};
    LogIn();
    EXPECT_THAT(SavedTotals(), ElementsAre(0, 0, 4, 50));
    EXPECT_EQ(profile.GetCoinCount(), 100);
    EXPECT_EQ(profile.GetTotalChestOpened(), 5);
    EXPECT_EQ(profile.GetTotalChestEarned(), 6);
    EXPECT_EQ(profile.GetAttemptCount(), 7);
    EXPECT_EQ(backend->GetOpenCount(), 9);
}

// The profile counts a settled match at once, and owes it to the back end until the next login.
TEST_F(Totals, AMatchThatTheProfileOwesIsCountedOnceInTheNewAccountThatItFills) {
    profile.ChangeTogether([&] {
        profile.SetAttemptCount(7);
        profile.SetWinCount(4);
        profile.SetTotalChestEarned(6);
        profile.AddOwedGrant({.ID = "match 1",
                              .coin = 40,
                              .from = "match room/1/1",
                              .settlesMatch = true,
                              .goal = 2,
                              .point = 3,
                              .winsMatch = true,
                              .earnsChest = true});
    });
    LogIn();
    // The attempt, the win and the chest were already in the counts that filled the account, so
    // the grant must not raise them again. Its coins, points and goals were not: 100 + 40 = 140, 0
    // + 3 and 0 + 2.
    EXPECT_EQ(std::tuple(profile.GetAttemptCount(), profile.GetWinCount(), profile.GetTotalChestEarned(),
                         profile.GetCoinCount(), profile.GetTotalPoint(), profile.GetTotalGoalCount()),
              std::tuple(7, 4, 6, 140, 3, 2));
    EXPECT_THAT(profile.GetOwedGrants(), IsEmpty());
}

TEST_F(Totals, EveryLoginEndsByTellingTheVersionAndOpenCountEvenJustAfterTheyWereFilledIn) {
    using namespace protocol::service;
    RecordChanges();
    profile.SetVersion("1.2");
    LogIn();
    // The version and the open count appear twice: once to fill the new account, and once more as
    // the end of the login.
    EXPECT_THAT(sent, ElementsAre(kTotalCoin, kTotalGem, kAttemptCount, kWinCount, kOpenCount, kChestOpenCount,
                                  kChestEarnedCount, kAppVersion, kAppVersion, kOpenCount));

    sent.clear();
    LogIn();
    EXPECT_THAT(sent, ElementsAre(kAppVersion, kOpenCount));

    TestPlayer ann(network, endpoint);
    ann.Send({kMakeFriendRequest, {backend->currentUserID}});
    backend->AcceptFriendRequest(ann.Id());
    // The load caused by the new friendship has to be over before the counter is brought up to
    // date, or it would be listed under the next login.
    AwaitLog("Refreshed friend cache, friends: 1");
    friendsLoads = FriendsLoads();
    sent.clear();
    LogIn();
    EXPECT_THAT(sent, ElementsAre(kFriendsLoad, kAppVersion, kOpenCount));
}

TEST_F(Totals, CoinChangesAddUpAtOnceAndTheProfileFollowsWithoutSteppingBack) {
    LogIn();
    for (int change = 0; change < 3; ++change) backend->UpdateTotalCoin(backend->GetTotalCoin() + 10);
    // The manager already counts 130, but the profile waits for the server.
    EXPECT_EQ(profile.GetCoinCount(), 100);

    Await([&] {
        EXPECT_EQ(backend->GetTotalCoin(), 130);
        return profile.GetCoinCount() == 130;
    });
    // The steps of 110 and 120 must never reach the menus.
    EXPECT_THAT(menus.totals[Total::Coins], Each(AnyOf(100, 130)));
    EXPECT_EQ(menus.totals[Total::Coins].back(), 130);
}

TEST_F(Totals, WhatIsEarnedDuringAnOutageArrivesOnce) {
    LogIn();
    StopServer();
    EarnAWin();
    server.Start();
    Await([&] { return profile.GetTotalPoint() > 0; });
    // Wanted for its wait, not its result: by then anything sent twice would have been counted
    // twice.
    LoadOwnProfile();
    EXPECT_THAT(SavedTotals(), ElementsAre(3, 2, 1, 130));

    // Unlike StopServer, this does not wait until the game notices the loss, so the win is earned
    // while the connection may still look alive.
    server.Stop();
    EarnAWin();
    server.Start();
    // The first login delivers what was left over; the second would show it if the same changes
    // were delivered again.
    for (int start = 0; start < 2; ++start) {
        LogIn();
        EXPECT_THAT(SavedTotals(), ElementsAre(6, 4, 2, 210));
    }
}

TEST_F(Totals, ANewNameReachesTheServerAndAnUnstorableOneDoesNot) {
    LogIn();
    profile.SetDisplayName("Zoë");
    backend->ChangeDisplayName();
    Await([&] { return menus.name == "Zoë"; });

    profile.SetDisplayName("  ");
    backend->ChangeDisplayName();
    // The load comes after the change of name, so a blank name that had been accepted would show
    // here.
    EXPECT_EQ(LoadOwnProfile().displayName, "Zoë");
    EXPECT_EQ(backend->displayName, "Zoë");
}

TEST_F(Totals, ThePresenceIsToldAgainAfterAReconnection) {
    LogIn();
    backend->UpdateInGameStatus(presence::kTeam);
    StopServer();
    backend->UpdateInGameStatus(presence::kMatch);
    EXPECT_TRUE(log.Contains("Backend conn null when sending message of type: InGameStatus"));

    // Emptied so that the wait ends with the name given after the reconnection, not with the one
    // left from the first login.
    menus.name.clear();
    server.Start();
    Await([&] { return !menus.name.empty(); });
    EXPECT_EQ(LoadOwnProfile().inGameStatus, presence::kMatch);
}

}  // namespace
}  // namespace korvalen

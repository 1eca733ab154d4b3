#include "frontend/results/results_clerk.h"

#include <gmock/gmock.h>

#include "platform/adverts/house_adverts.h"
#include "platform/backend/change_journal.h"
#include "services/ads/ads_manager.h"
#include "services/reporting_scene.h"

namespace korvalen {
namespace {

using namespace testing;
using Outcome = MatchResult::Outcome;

struct NoScreens final : AdvertScreens {
    void ShowFullScreen(Showing) override {}
    void ShowBanner(const HouseAdvert&) override {}
    void HideBanner() override {}
};

struct ResultsClerkTest : Test, ReportingScene {
    NoScreens screens;
    HouseAdverts adverts{assets, screens};
    Handle<ResultsClerk> clerk;
    std::vector<std::string> sent;

    ResultsClerkTest() {
        scene.Services().Provide<AdMediation>(adverts);
        scene.Root().AddChild("AdsManager").Add<AdsManager>();
        clerk = scene.Root().AddChild("Results").Add<ResultsClerk>();
        profile.SetIsVIP(true);
        LogIn();
        ChangeJournal::ObserveAppends([this](const ChangeJournal::Entry& entry, const std::string& /*grant*/) {
            const bool isCoin = entry.change.type == "TotalCoin";
            sent.push_back(entry.change.type + (isCoin ? "" : " " + std::to_string(entry.change.GetInt(0))));
        });
    }
    ~ResultsClerkTest() override { ChangeJournal::ObserveAppends({}); }

    // The local player scored twice and once into the own goal, in the first team.
    static MatchResult Played(int ownScore, int otherScore) {
        MatchResult result;
        result.teams[0] = {.score = ownScore, .players = {{.name = "me", .goals = 2, .ownGoals = 1, .isLocal = true}}};
        result.teams[1] = {.score = otherScore, .players = {{.name = "bot"}}};
        result.botCount = 1;
        return result;
    }
};

TEST_F(ResultsClerkTest, TheBackEndHearsOfGoalsCountersPointsAndThenCoinsInThatOrder) {
    const struct {
        MatchResult result;
        std::vector<std::string> sent;
    } cases[] = {
        {Played(3, 1), {"Goal 1", "AttemptCount 1", "WinCount 1", "TotalPoint 3", "TotalCoin"}},
        {Played(1, 1), {"Goal 1", "AttemptCount 2", "TotalPoint 1", "TotalCoin"}},
        {Played(0, 1), {"Goal 1", "AttemptCount 3", "TotalPoint -1"}},
    };
    for (const auto& [result, expected] : cases) {
        sent.clear();
        clerk->Settle(result);
        EXPECT_EQ(sent, expected) << result.teams[0].score << ":" << result.teams[1].score;
    }
    EXPECT_EQ(profile.GetTotalPoint(), 3);
}

}  // namespace
}  // namespace korvalen

#include <cmath>

#include <gtest/gtest.h>

#include "frontend/matchmaking/two_server_world.h"

namespace korvalen {
namespace {

constexpr char kFull[] = "The server is full, asking again";

// Made first, as it takes the database from the tests that run beside this one.
struct StoppableDatabase {
    PostgresOutages outages;
};

// The servers' database stops, as when PostgreSQL restarts, and meanwhile the world's server answers every entry that
// needs the database that it is full.
struct RoomSeekerOutageTest : testing::Test, StoppableDatabase, TwoServerWorld {
    void SetUp() override {
        if (outages.Unavailable()) GTEST_SKIP() << kNoPostgresOutages;
        StartUs();
    }

    size_t CountRefusals() const {
        const std::string text = logged.Text();
        size_t count = 0;
        for (size_t at = text.find(kFull); at != std::string::npos; at = text.find(kFull, at + 1)) ++count;
        return count;
    }

    // When Ann's game heard each one that came meanwhile.
    std::vector<double> AwaitRefusals(size_t count) {
        std::vector<double> heardAt;
        size_t heard = CountRefusals();
        PlayUntil([&] {
            for (const size_t now = CountRefusals(); heard < now; ++heard)
                heardAt.push_back(ann.scene.Time().unscaledTime);
            return heard >= count;
        });
        return heardAt;
    }

    Contender& ann = AddPlayer();
};

TEST_F(RoomSeekerOutageTest, EntriesThatFindTheServerFullAreAskedAgainUntilTheDatabaseIsBack) {
    Contender& bob = AddPlayer(std::make_unique<FixedServerDirectory>(UsAt()));
    bob.home->lobby->OnPremadeCreateButtonPressed();
    PlayUntil([&] { return bob.rooms.InRoom(); });
    const std::string usParty = bob.rooms.CurrentRoom()->name;

    // The world's server must ask the database where the US party is. The refusals outnumber a run's attempts.
    outages.Stop();
    ann.home->lobby->JoinInvitedRoom(usParty);
    const std::vector<double> heardAt = AwaitRefusals(settings.JoinRoomAttempts + 1);
    outages.Start();
    for (size_t pause = 1; pause < heardAt.size(); ++pause) {
        EXPECT_GE(heardAt[pause] - heardAt[pause - 1], std::min(std::exp2(pause - 1), 4.0)) << "pause " << pause;
    }
    PlayUntil([&] { return ann.rooms.InRoom(); });
    EXPECT_EQ(ann.rooms.CurrentRoom()->name, usParty);
    ann.home->lobby->OnPremadeExitRoomButtonPressed();
    PlayUntil([&] { return !ann.rooms.InRoom(); });

    // It must claim the name of a new room in the database.
    const size_t refused = CountRefusals();
    outages.Stop();
    ann.home->lobby->OnPremadeCreateButtonPressed();
    AwaitRefusals(refused + settings.CreateRoomAttempts + 1);
    outages.Start();
    PlayUntil([&] { return ann.rooms.InRoom(); });
}

TEST_F(RoomSeekerOutageTest, AServerThatIsStillFullAfterTheSoftTimeOutFailsTheRunAsUsual) {
    outages.Stop();
    ChooseTeamSize(1);
    ann.home->lobby->OnPlayButtonPressed();
    AwaitRefusals(1);
    ann.scene.Tick(MatchmakingWorld::kSoftTimeout);
    PlayUntil([&] { return ann.Shows("Joining Random Match Failed. Try Again?"); });
    EXPECT_TRUE(logged.Contains("JoinRandomMatch(5) ErrorCode.32762(32762)"));
    EXPECT_EQ(CountRefusals(), 1U);
}

}  // namespace
}  // namespace korvalen

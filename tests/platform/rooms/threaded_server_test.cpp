#include <algorithm>

#include <gtest/gtest.h>

#include "platform/rooms/online_match.h"
#include "protocol/rooms/flags.h"
#include "server/waiting.h"
#include "sim/frame/frame.h"

namespace korvalen {
namespace {

constexpr int kThreads = 4;
// Two for each thread that carries matches (all but the main one), as new matches go to the one with the fewest.
constexpr int kMatches = 2 * (kThreads - 1);
constexpr int kPlayers = 6;
// Inputs before the first player of each match asks to finish it, which takes effect once it is under way.
constexpr int kFinishAfter = 300;
constexpr double kSkipSeconds = 0.25;

bool HasFinished(const OnlinePlayer& player) {
    const sim::Gameplay* gameplay = player.runner->VerifiedFrame().GetGameplay();
    return gameplay && gameplay->State() == sim::EGameplayState::Finished;
}

TEST(ThreadedServer, EveryPlayerOfWholeMatchesOnFourThreadsSeesTheSameChecksums) {
    server::ServerOptions options;
    options.networkThreads = kThreads;
    TestServer server(options);
    Network network;
    Lifetime lifetime;
    int desyncs = 0;

    std::vector<std::array<OnlinePlayer, kPlayers>> matches(kMatches);
    for (size_t match = 0; match < matches.size(); ++match) {
        for (OnlinePlayer& player : matches[match]) {
            player.guest = std::make_unique<RoomGuest>(network, server.Endpoint(), server.Time(),
                                                       RegisterForRooms(network, server.Endpoint()));
            player.guest->Connect();
            player.guest->rooms.JoinOrCreateRoom(
                "match" + std::to_string(match),
                {.settings = {.maxPlayers = kPlayers}, .properties = {{protocol::kStartKey, true}}});
            player.guest->HearUntil("Joined");
        }
    }
    for (auto& match : matches) {
        for (OnlinePlayer& player : match) {
            player.StartRunner(server.Time(), lifetime, desyncs, &player == &match.front() ? kFinishAfter : 0);
        }
    }

    // The clock skips ahead whenever everyone has kept up.
    const auto everyone = [&](const auto& condition) {
        return std::ranges::all_of(matches, [&](const auto& match) { return std::ranges::all_of(match, condition); });
    };
    const auto playUntil = [&](const std::function<bool()>& condition) {
        PollUntil(network, [&] {
            for (auto& match : matches) {
                for (OnlinePlayer& player : match) {
                    player.guest->rooms.Poll();
                    player.runner->Tick();
                }
            }
            return condition();
        });
    };
    playUntil([&] { return everyone([](const OnlinePlayer& player) { return player.runner->HasStarted(); }); });
    while (!everyone(HasFinished)) {
        const double goal = matches.front().front().runner->ServerTime() + kSkipSeconds;
        server.Time().Skip(kSkipSeconds);
        playUntil([&] {
            return everyone([&](const OnlinePlayer& player) {
                return HasFinished(player) || player.runner->VerifiedTime() >= goal;
            });
        });
    }

    EXPECT_EQ(desyncs, 0);
    for (const auto& match : matches) {
        const std::map<int32_t, uint64_t>& witness = match.front().checksums;
        ASSERT_GE(witness.size(), 5u);
        for (const OnlinePlayer& player : match) {
            // Each stops where it saw the end, which may be a tick or two from where another did.
            ASSERT_GE(player.checksums.size(), 5u);
            for (const auto& [tick, checksum] : player.checksums) {
                const auto same = witness.find(tick);
                if (same != witness.end()) {
                    EXPECT_EQ(same->second, checksum) << tick;
                }
            }
        }
    }
}

}  // namespace
}  // namespace korvalen

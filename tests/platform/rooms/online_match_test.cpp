/*
 * Plays one match through a bad connection, a drop, a bot's turn in the empty seat and a rejoin,
 * then compares the checksums of all six players. The first player is the witness through whom the
 * others are judged, as it is never cut off.
 */
#include "platform/rooms/online_match.h"

#include <gtest/gtest.h>

#include "sim/frame/frame.h"

namespace korvalen {
namespace {

TEST(OnlineMatch, SixRunnersAgreeThoughOneIsCutOffStoodInForAndRejoins) {
    OnlineMatch match;
    const OnlineMatch::Player& witness = match.players.front();
    const OnlineMatch::Player& unlucky = match.players.back();
    // A reference that the conditions below read anew on each poll, so the witness's runner must
    // live to the end.
    const sim::Frame& frame = witness.runner->VerifiedFrame();
    const sim::PlayerRef seat(unlucky.runner->LocalPlayers().front());

    match.proxy.SetConditions({.delaySeconds = 0.01, .loss = 0.05});
    match.HurryUntil([&] { return witness.runner->VerifiedTime() >= 20; });
    match.PlayUntil([&] { return frame.IsPlayerPresent(seat); });

    match.proxy.DropConnections();
    match.PlayUntil([&] { return !unlucky.runner && !frame.IsPlayerPresent(seat); });
    // The relay confirms nothing but zeros for an absent seat, so this stick is a bot's.
    match.PlayUntil([&] { return frame.GetPlayerInput(seat).Movement != sim::Vector2{}; });
    EXPECT_FALSE(frame.IsPlayerPresent(seat));
    match.HurryUntil([&] { return witness.runner->VerifiedTime() >= 30; });

    match.Rejoin();
    match.PlayUntil([&] { return match.HasLastCaughtUp() && frame.IsPlayerPresent(seat); });
    EXPECT_TRUE(unlucky.runner->IsLocal(seat));

    // Two seconds beyond the witness's last checksum, so that everyone must still advance together
    // after the rejoin.
    const int32_t lastTick = witness.checksums.rbegin()->first + 2 * lockstep::kTickRate;
    for (const OnlineMatch::Player& player : match.players) {
        match.HurryUntil([&] { return player.checksums.contains(lastTick); });
        for (int32_t tick = lockstep::kTickRate; tick <= lastTick; tick += lockstep::kTickRate) {
            // A missing tick makes at() throw, so the rejoined runner too must have verified every
            // second from the first.
            ASSERT_EQ(player.checksums.at(tick), witness.checksums.at(tick)) << tick;
        }
    }
    EXPECT_EQ(match.desyncs, 0);
}

}  // namespace
}  // namespace korvalen

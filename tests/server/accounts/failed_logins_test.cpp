/*
 * Spends login tries until they are refused and compares how many were granted. Each FailedLogins
 * is built with three tries for an account and five for a household, in that order, and every call
 * passes the time 0, so nothing is regained by waiting. A login that succeeds makes its household
 * a trusted one for that account, with tries of its own. Within a test the tries add up from line
 * to line, so the order of the calls matters.
 */
#include "server/accounts/failed_logins.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace korvalen::server {
namespace {

protocol::Address AddressOf(uint8_t host) {
    return {.ip = {10, 0, 0, host}, .port = 4000};
}

// Begins tries and never reports a success, so each one stays spent. The cap of 100 ends the loop
// if no limit applies.
int CountTries(FailedLogins& logins, const protocol::UserId& account, const protocol::Address& address) {
    int count = 0;
    while (count < 100 && logins.TryBegin(account, address, 0)) ++count;
    return count;
}

void LogIn(FailedLogins& logins, const protocol::UserId& account, const protocol::Address& address) {
    // Holds what Succeed needs to settle this very try, so it has to be handed back.
    const std::optional<FailedLogins::Try> taken = logins.TryBegin(account, address, 0);
    ASSERT_TRUE(taken);
    logins.Succeed(account, address, *taken, 0);
}

TEST(FailedLogins, BothTheAccountAndTheHouseholdRunOutButNotForTheAccountsOwnHousehold) {
    FailedLogins logins({0.1, 3}, {0.1, 5});
    const protocol::Address owner = AddressOf(1);
    LogIn(logins, "ann", owner);

    // The third of these tries is already charged to household 2. Bob, Cat, Dan and Eve charge it
    // four more, which makes five, and so Fay gets only the two that are free of it.
    EXPECT_EQ(CountTries(logins, "ann", AddressOf(2)), 3);
    EXPECT_EQ(CountTries(logins, "ann", AddressOf(3)), 0);
    EXPECT_EQ(CountTries(logins, "ann", owner), 3);
    // The first two tries of each account are not the household's; the third of each is.
    EXPECT_EQ(CountTries(logins, "bob", AddressOf(2)), 3);
    EXPECT_EQ(CountTries(logins, "cat", AddressOf(2)), 3);
    EXPECT_EQ(CountTries(logins, "dan", AddressOf(2)), 3);
    EXPECT_EQ(CountTries(logins, "eve", AddressOf(2)), 3);
    EXPECT_EQ(CountTries(logins, "fay", AddressOf(2)), 2);

    const protocol::Address loopback{.ip = {127, 0, 0, 1}};
    EXPECT_EQ(CountTries(logins, "gus", loopback), 3);
}

TEST(FailedLogins, ANeighbourWhoGuessesAtHisOwnAccountsKeepsNoOtherPlayerOut) {
    FailedLogins logins({0.1, 3}, {0.1, 5});
    const protocol::Address carrier = AddressOf(1);
    LogIn(logins, "ann", carrier);
    // The first five accounts use up the household's five with their third tries; the others stop
    // after two.
    for (int i = 0; i < 10; ++i) CountTries(logins, fmt::format("neighbour{}", i), carrier);
    EXPECT_FALSE(logins.TryBegin("neighbour0", carrier, 0));

    LogIn(logins, "ann", carrier);
    // An account not seen before still gets in from the spent household, since its first tries are
    // not charged to it.
    LogIn(logins, "newcomer", carrier);
}

TEST(FailedLogins, AFullCountLimitsByTheHouseholdAndForgetsTheLongestUnusedTrust) {
    constexpr int kMostAccounts = 65'536;
    FailedLogins logins({0.1, 3}, {0.1, 5});
    // One try for each account fills the count. Ann then has no count of her own, and what stops
    // her is the household's limit of 5 rather than the account's 3.
    for (int i = 0; i < kMostAccounts; ++i) ASSERT_TRUE(logins.TryBegin(fmt::format("b{}", i), AddressOf(1), 0));
    EXPECT_EQ(CountTries(logins, "ann", AddressOf(2)), 5);

    FailedLogins trusting({0.1, 3}, {0.1, 5});
    for (int i = 0; i < kMostAccounts; ++i) LogIn(trusting, fmt::format("b{}", i), AddressOf(3));
    // The trust is full with b0 to b65535. This login displaces b0, the longest unused; the next
    // one renews b1, so that z displaces b2.
    LogIn(trusting, "a", AddressOf(4));
    LogIn(trusting, "b1", AddressOf(3));
    LogIn(trusting, "z", AddressOf(5));
    for (int i = 0; i < 5; ++i) {
        // Five accounts with a third try each spend household 3's allowance, after which an
        // account without trust gets two tries there and a trusted one three.
        CountTries(trusting, fmt::format("c{}", i), AddressOf(3));
        CountTries(trusting, fmt::format("c{}", i), AddressOf(4));
    }
    EXPECT_EQ(CountTries(trusting, "a", AddressOf(4)), 3);
    EXPECT_EQ(CountTries(trusting, "b1", AddressOf(3)), 3);
    EXPECT_EQ(CountTries(trusting, "b2", AddressOf(3)), 2);
    EXPECT_EQ(CountTries(trusting, "b3", AddressOf(3)), 3);
}

}  // namespace
}  // namespace korvalen::server

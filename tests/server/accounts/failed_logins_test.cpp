#include "server/accounts/failed_logins.h"

#include <gtest/gtest.h>

namespace korvalen::server {
namespace {

protocol::Address AddressOf(uint8_t host) {
    return {.ip = {10, 0, 0, host}, .port = 4000};
}

int CountTries(FailedLogins& logins, const protocol::UserId& account, const protocol::Address& address) {
    int count = 0;
    while (count < 100 && logins.TryBegin(account, address, 0)) ++count;
    return count;
}

TEST(FailedLogins, BothTheAccountAndTheHouseholdRunOutButNotForTheAccountsOwnHousehold) {
    FailedLogins logins({0.1, 3}, {0.1, 5});
    const protocol::Address owner = AddressOf(1);
    ASSERT_TRUE(logins.TryBegin("ann", owner, 0));
    logins.Succeed("ann", owner);

    EXPECT_EQ(CountTries(logins, "ann", AddressOf(2)), 3);
    EXPECT_EQ(CountTries(logins, "ann", AddressOf(3)), 0);
    EXPECT_EQ(CountTries(logins, "bob", AddressOf(2)), 2);
    EXPECT_EQ(CountTries(logins, "ann", owner), 5);

    const protocol::Address loopback{.ip = {127, 0, 0, 1}};
    EXPECT_EQ(CountTries(logins, "cat", loopback), 3);
}

}  // namespace
}  // namespace korvalen::server

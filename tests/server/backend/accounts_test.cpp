/*
 * Logs test players in to a real server, once for each database engine, and checks the codes,
 * profiles, tickets and social links they get back. Where a test needs time to pass it moves the
 * server's clock, and where it needs the database to fail or to give up a key it opens a
 * connection of its own. Steps that break the server come last in their test, since nothing after
 * them could succeed.
 */
#include "server/accounts/tickets.h"
#include "server/backend/backend_fixture.h"
#include "server/storage/schema.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

using Accounts = BackendFixture;
using Account = BackendClient::Account;

INSTANTIATE_TEST_SUITE_P(, Accounts, EachEngine(), EngineName);

TEST_P(Accounts, OnlyAUserWhoDoesNotExistIsUnknown) {
    // Makes a new player for each call, so no attempt inherits the connection or the state of the
    // one before.
    const auto logIn = [&](Credentials credentials, Account account = Account::Existing) {
        return TestPlayer(network, host.Endpoint(), {}, std::move(credentials)).LogIn(account);
    };
    EXPECT_EQ(logIn(ann.credentials), 0);
    // The one answer that tells a name is free; a wrong password for a known name gets another
    // code.
    EXPECT_EQ(logIn({"nobody", ann.credentials.password}), 22);
    EXPECT_EQ(logIn({ann.credentials.username, bob.credentials.password}), Failure::kWrongCredentials);
    EXPECT_EQ(logIn({ann.credentials.username, ""}), Failure::kWrongCredentials);
    EXPECT_EQ(logIn({ann.credentials.username, bob.credentials.password}, Account::New), Failure::kUserNameTaken);
    EXPECT_EQ(logIn({"careless", "1234"}, Account::New), Failure::kInvalidRequest);

    // Starts before the failure is provoked, so that it catches whatever the server logs about it.
    const LogCapture log;
    RunSql("ALTER TABLE accounts RENAME TO mislaid");
    // A database that fails must not look like an unknown user, or an existing player would be
    // taken for a new one.
    EXPECT_EQ(logIn(ann.credentials), Failure::kUnavailable);
    host.Stop();
    EXPECT_EQ(logIn(ann.credentials), Failure::kDisconnected);
    EXPECT_FALSE(log.Contains(ann.credentials.password));
}

// Each guess would cost a hash, which everybody's logins wait for.
TEST_P(Accounts, GuessesAtAPasswordAreSoonTurnedAwayUnhashedUntilTheyHaveWaited) {
    const auto logIn = [&](const Credentials& credentials) {
        return TestPlayer(network, host.Endpoint(), {}, credentials).LogIn();
    };
    const Credentials guess{ann.credentials.username, "guess"};
    // Ten wrong guesses are still checked and answered as such; the eleventh is turned away.
    for (int count = 0; count < 10; ++count) ASSERT_EQ(logIn(guess), Failure::kWrongCredentials);
    EXPECT_EQ(logIn(guess), Failure::kUnavailable);
    // Even the right password is turned away, because the refusal comes before any password is
    // compared. Bob's login shows that the limit is the account's and not the whole server's.
    EXPECT_EQ(logIn(ann.credentials), Failure::kUnavailable);
    EXPECT_EQ(logIn(bob.credentials), 0);

    host.Time().Skip(10);
    EXPECT_EQ(logIn(ann.credentials), 0);
}

TEST_P(Accounts, ANewPlayerIsAGuestWithNoPointsWhoIsAskedForTheirTotals) {
    const PlayerObject player = ann.LoadOwn();
    EXPECT_THAT(player.displayName, testing::MatchesRegex("Guest[0-9]{7}"));
    EXPECT_EQ(std::pair(player.totalPoint, player.goal), std::pair(0, 0));
    // No value at all, which is different from a total of 0: the server has not been told yet.
    EXPECT_EQ(player.totalCoin, std::nullopt);
    EXPECT_NE(player.version, 0);
    EXPECT_TRUE(player.online);
}

TEST_P(Accounts, ATicketProvesItsUserUntilItExpiresAndCannotBeAltered) {
    const auto connection = OpenDatabase();
    // Built on the key that the server keeps in its database and on the server's clock, so it
    // judges tickets just as the server would.
    const server::Tickets tickets(server::LoadSharedKey(*connection, "tickets", server::Tickets::kKeySize),
                                  host.Time());
    const protocol::Ticket ticket = ann.client.LoginTicket();
    EXPECT_EQ(tickets.Verify(ticket), ann.Id());

    // Flips one bit in each byte in turn, so that no part of the ticket goes unprotected.
    for (size_t index = 0; index < ticket.size(); ++index) {
        protocol::Ticket altered = ticket;
        altered[index] ^= 1;
        EXPECT_EQ(tickets.Verify(altered), std::nullopt);
    }
    host.Time().Skip(server::Tickets::kLifetimeSeconds + 1);
    EXPECT_EQ(tickets.Verify(ticket), std::nullopt);
}

TEST_P(Accounts, ASocialLinkTakesAnotherDeviceToTheAccountAndNoPasswordIsStoredInTheClear) {
    using Link = std::optional<Credentials>;
    const auto load = [&](const std::string& token) {
        const auto start = [&](auto onLoaded, auto onFailure) {
            // Await hands over two handlers, and this drops the user's id to fit the first of
            // them. An empty link means that the token leads to no account yet.
            bob.client.LoadSocialLink(token, [=](const protocol::UserId&, Link link) { onLoaded(link); }, onFailure);
        };
        return Await<Link>(network, start).reply.value();
    };
    const auto save = [&](TestPlayer& player) {
        Await(network,
              [&](auto... handlers) { player.client.SaveSocialLink("token", player.credentials, handlers...); });
    };
    EXPECT_EQ(load("token"), std::nullopt);
    save(ann);
    // The token is already Ann's, and this second save does not take it over: the link loaded
    // below still leads to her.
    save(bob);
    EXPECT_EQ(load("another token"), std::nullopt);

    bob.credentials = load("token").value();
    ASSERT_EQ(bob.LogIn(), 0);
    EXPECT_EQ(bob.Id(), ann.Id());
    // The new login has left the service room that Bob was in.
    EXPECT_FALSE(bob.client.IsInServiceRoom());

    // Stopped first, so that the files are no longer being written while they are searched.
    host.Stop();
    for (const Path& file : std::filesystem::directory_iterator(host.DataFolder())) {
        EXPECT_THAT(ReadFile(file).value(), testing::Not(testing::HasSubstr(ann.credentials.password))) << file;
    }
}

}  // namespace
}  // namespace korvalen

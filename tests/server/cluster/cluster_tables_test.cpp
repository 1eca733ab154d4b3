#include <gmock/gmock.h>

#include "server/cluster/mail.h"
#include "server/cluster/server_table.h"
#include "server/players/player_table.h"
#include "server/social/presence_table.h"
#include "server/storage/schema.h"
#include "server/test_database.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using protocol::Region;
using protocol::ServerEntry;
using server::Letter;
using server::Transaction;

constexpr double kLifetime = server::kPresenceLifetimeSeconds;

class ClusterTables : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
        connection = database.Open(folder.Root());
        server::UpgradeSchema(*connection);
    }

    // Some seconds after the start of the test.
    template <class Work>
    auto At(double seconds, Work work) {
        Transaction transaction{*connection, DateTime::FromCalendar({2030, 1, 1}).AddSeconds(seconds)};
        using Result = std::invoke_result_t<Work, Transaction&>;
        if constexpr (std::is_void_v<Result>) {
            connection->Transact(server::Database::Access::Write, [&] { work(transaction); });
        } else {
            Result result;
            connection->Transact(server::Database::Access::Write, [&] { result = work(transaction); });
            return result;
        }
    }

    void Beat(double seconds, const server::ServerRecord& server) {
        At(seconds, [&](Transaction& transaction) { BeatServer(transaction, server); });
    }

    int64_t Count(const std::string& table) { return connection->QueryNumber("SELECT COUNT(*) FROM " + table).value(); }

    TemporaryFolder folder;
    TestDatabase database{GetParam()};
    std::unique_ptr<server::Database> connection;
};

INSTANTIATE_TEST_SUITE_P(, ClusterTables, EachEngine(), EngineName);

TEST_P(ClusterTables, AServerIsUpWhileItBeatsGoesDownWithoutAndIsForgottenAfterAnHour) {
    const server::ServerRecord first{"b-first", {Region::Us, {"first.example.org", 7420}, "ab01"}};
    const server::ServerRecord second{"a-second", {Region::Jp, {"::1", 7421}, ""}};
    Beat(0, first);
    Beat(0, second);
    const auto up = [&](double seconds) { return At(seconds, server::ServersUp); };
    const auto find = [&](double seconds, const std::string& id) {
        return At(seconds, [&](Transaction& transaction) { return FindServerUp(transaction, id); });
    };
    EXPECT_EQ(up(kLifetime), (std::vector{second.entry, first.entry}));
    EXPECT_EQ(find(kLifetime, first.id), first.entry);
    EXPECT_EQ(find(0, "unknown"), std::nullopt);

    Beat(kLifetime, first);
    EXPECT_EQ(up(kLifetime + 1), std::vector{first.entry});
    EXPECT_EQ(find(kLifetime + 1, second.id), std::nullopt);
    EXPECT_EQ(Count("servers"), 2);

    Beat(3601, first);
    EXPECT_EQ(Count("servers"), 1);
    At(3601, [&](Transaction& transaction) { RemoveServer(transaction, first.id); });
    EXPECT_EQ(up(3601), std::vector<ServerEntry>());
}

TEST_P(ClusterTables, LettersGoToTheServerWhereTheirReceiverIsOnlineAndComeOutThereInOrderWhileFresh) {
    const auto player = [&] {
        return At(0, [](Transaction& transaction) { return CreatePlayer(transaction, server::Realm::Live).id; });
    };
    const protocol::UserId here = player(), there = player(), atDead = player(), offline = player();
    Beat(-kLifetime - 1, {"dead", {}});
    Beat(0, {"here", {}});
    Beat(0, {"there", {}});
    At(0, [&](Transaction& transaction) {
        MarkOnline(transaction, "here", here);
        MarkOnline(transaction, "there", there);
        MarkOnline(transaction, "dead", atDead);
    });

    const std::vector<Letter> letters = {{there, {1}}, {here, {2}}, {atDead, {3}}, {offline, {4}}, {there, {5}}};
    const auto send = [&](double seconds) {
        return At(seconds, [&](Transaction& transaction) { return SendAway(transaction, "here", letters); });
    };
    const auto take = [&](double seconds, const std::string& server) {
        return At(seconds, [&](Transaction& transaction) { return TakeMail(transaction, server); });
    };
    using testing::ElementsAre;
    using testing::Field;
    const auto frame = [](Bytes bytes) { return Field(&Letter::frame, bytes); };
    EXPECT_THAT(send(1), ElementsAre(frame({2}), frame({3}), frame({4})));
    EXPECT_THAT(take(2, "there"), ElementsAre(frame({1}), frame({5})));
    EXPECT_THAT(take(2, "there"), ElementsAre());
    EXPECT_THAT(take(2, "dead"), ElementsAre());

    send(3);
    EXPECT_THAT(take(3 + server::kMailLifetimeSeconds + 1, "there"), ElementsAre());
    send(3);
    Beat(3 + server::kMailLifetimeSeconds + 1, {"here", {}});
    EXPECT_EQ(Count("mail"), 0);
}

}  // namespace
}  // namespace korvalen

/*
 * Holds the SQLite and PostgreSQL databases to the same behaviour, then checks what concerns
 * PostgreSQL alone: lost connections, error texts and timeouts. The Databases tests run once for
 * each engine, on a fresh folder and database. Those about concurrency give each thread its own
 * connection through OnEachOf and look at the outcome once all threads have joined.
 */
#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "server/storage/postgres_database.h"
#include "server/storage/schema.h"
#include "server/test_database.h"
#include "support/error_message.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using server::Database;
using server::SqlValue;
using server::StorageError;

class Databases : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    }

    std::unique_ptr<Database> Connect() const { return database.Open(folder.Root()); }

    // Each on a connection of its own, all at once.
    template <class Work>
    void OnEachOf(int connections, Work work) const {
        // Declared before the threads, so that it is destroyed after them: each jthread joins
        // while its connection is still there. The join also means that OnEachOf returns only when
        // all the work is done.
        std::vector<std::unique_ptr<Database>> each;
        for (int index = 0; index < connections; ++index) each.push_back(Connect());
        std::vector<std::jthread> threads;
        for (auto& connection : each) {
            // The pointer is copied, since the loop's reference is gone once the loop moves on.
            // `work` is captured by reference and outlives the threads.
            threads.emplace_back([&, connection = connection.get()] {
                try {
                    work(*connection);
                } catch (const std::exception& error) {
                    // An exception that left the thread would end the whole test program, so it
                    // becomes a failure of this test.
                    ADD_FAILURE() << error.what();
                }
            });
        }
    }

    TemporaryFolder folder;
    TestDatabase database{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, Databases, EachEngine(), EngineName);

TEST_P(Databases, ValuesComeBackAsTheyWereStoredWhateverTheirBytes) {
    const auto connection = Connect();
    connection->Execute("CREATE TABLE items (id BIGINT PRIMARY KEY, number BIGINT, text TEXT, blob BYTEA)");
    // Both ends of the 64-bit range, empty values that must not come back as null, nulls, and
    // bytes that careless quoting or escaping would change, among them a zero and a backslash.
    const struct {
        SqlValue number;
        SqlValue text;
        SqlValue blob;
    } cases[] = {
        {INT64_MIN, std::string(), Bytes()},
        {INT64_MAX, "é 'quoted' \\x00\n", Bytes{0, 0xff, '\\', 'x', 0x80}},
        {int64_t{-1}, std::monostate(), std::monostate()},
    };
    for (int64_t id = 0; const auto& row : cases) {
        EXPECT_EQ(
            connection->Execute("INSERT INTO items VALUES ($1, $2, $3, $4)", {id++, row.number, row.text, row.blob}),
            1);
    }

    std::vector<std::tuple<SqlValue, SqlValue, SqlValue>> stored;
    connection->Query("SELECT number, text, blob FROM items WHERE id >= $1 ORDER BY id", {int64_t{0}},
                      [&](const server::SqlRow& row) {
                          // Null is asked about first, so that it is compared as a null and not as
                          // an empty value.
                          const auto blob = row.IsNull(2) ? SqlValue() : row.Blob(2);
                          const auto text = row.IsNull(1) ? SqlValue() : row.Text(1);
                          stored.emplace_back(row.Number(0), text, blob);
                      });
    ASSERT_EQ(stored.size(), std::size(cases));
    for (size_t index = 0; index < stored.size(); ++index) {
        EXPECT_EQ(stored[index], std::tuple(cases[index].number, cases[index].text, cases[index].blob)) << index;
    }
    // The same argument twice, and a count of the rows changed.
    EXPECT_EQ(connection->QueryNumber("SELECT COUNT(*) FROM items WHERE number < $1 OR number = $1", {int64_t{0}}), 2);
    EXPECT_EQ(connection->Execute("UPDATE items SET number = 0"), 3);
}

TEST_P(Databases, WorkThatThrowsIsUndoneAndWorkThatMeetsAnotherIsRunAgain) {
    const auto connection = Connect();
    connection->Execute("CREATE TABLE counter (value BIGINT NOT NULL)");
    connection->Execute("INSERT INTO counter VALUES (0)");
    // The exception must come out of Transact unchanged and the 100 must be gone. The last line of
    // this test shows the latter: were it kept, the sum would be 260 and not 160.
    EXPECT_THROW(connection->Transact(Database::Access::Write,
                                      [&] {
                                          connection->Execute("UPDATE counter SET value = 100");
                                          throw std::runtime_error("no");
                                      }),
                 std::runtime_error);

    constexpr int kIncrements = 40;
    OnEachOf(4, [](Database& each) {
        for (int count = 0; count < kIncrements; ++count) {
            each.Transact(Database::Access::Write, [&] {
                // The value is read and written back in two statements. Two transactions that both
                // read 7 would both write 8 and lose a count, so one of them has to run again from
                // its read. Work given to Transact must therefore bear being repeated.
                const int64_t value = *each.QueryNumber("SELECT value FROM counter");
                each.Execute("UPDATE counter SET value = $1", {value + 1});
            });
        }
    });
    EXPECT_EQ(connection->QueryNumber("SELECT value FROM counter"), 4 * kIncrements);
}

TEST_P(Databases, ServersThatStartTogetherMakeTheSchemaOnceAndShareItsKeys) {
    Connect();  // SQLite's file
    std::mutex mutex;
    std::set<Bytes> keys;
    OnEachOf(6, [&](Database& each) {
        server::UpgradeSchema(each);
        const Bytes key = server::LoadSharedKey(each, "tickets", 32);
        const std::scoped_lock lock(mutex);
        keys.insert(key);
    });
    // All six threads put their key into a set, so a size of 1 means that they got the same one,
    // whoever made it.
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.begin()->size(), 32u);

    const auto connection = Connect();
    // A further upgrade of a finished schema must succeed and record nothing new.
    server::UpgradeSchema(*connection);
    // Steps are numbered from 0, so steps 0, 1 and 2 give a count of 3 and a maximum plus one of
    // 3. A step recorded twice would make the count 4, and one left out would make it 2.
    EXPECT_EQ(connection->QueryNumber("SELECT COUNT(*) FROM schema_steps"),
              connection->QueryNumber("SELECT MAX(step) + 1 FROM schema_steps"));
}

TEST_P(Databases, AnErrorNamesItsCause) {
    const auto connection = Connect();
    EXPECT_THAT(ErrorMessage<StorageError>([&] { connection->Execute("SELECT * FROM mislaid"); }),
                testing::HasSubstr("mislaid"));
    // The same failure inside a transaction, where undoing the work must not hide the first error.
    EXPECT_THAT(ErrorMessage<StorageError>([&] {
                    connection->Transact(Database::Access::Read, [&] { connection->Execute("SELECT * FROM mislaid"); });
                }),
                testing::HasSubstr("mislaid"));
    // Nothing is left open.
    connection->Transact(Database::Access::Write, [&] { connection->Execute("CREATE TABLE found (id BIGINT)"); });
}

TEST(PostgresDatabase, AConnectionThatWasCutIsMadeAgainForTheNextTransaction) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const auto connection = server::OpenPostgresDatabase(database.Url());
    const int64_t process = *connection->QueryNumber("SELECT pg_backend_pid()");
    // A second connection ends the first one's backend. The cast is there because the argument is
    // a 64-bit number and the function takes an int.
    server::OpenPostgresDatabase(database.Url())->Execute("SELECT pg_terminate_backend($1::int)", {process});

    // A statement outside a transaction reports the loss instead of connecting again; the Transact
    // below is what makes the new connection.
    EXPECT_THROW(connection->QueryNumber("SELECT 1"), StorageError);
    int64_t answer = 0;
    connection->Transact(Database::Access::Read, [&] { answer = *connection->QueryNumber("SELECT 2"); });
    EXPECT_EQ(answer, 2);
}

TEST(PostgresDatabase, AFailureToConnectSaysWhyButNeverGivesThePassword) {
    // The three fail at different points: at a socket folder that does not exist, at a broken
    // percent escape and at a port that is no number. The escape splits the second password, so
    // only the part after it is looked for.
    const struct {
        const char* url;
        const char* cause;
        const char* password;
    } cases[] = {
        {"postgresql://korvalen:opensesame@/korvalen?host=/nonexistent", "/nonexistent", "opensesame"},
        {"postgresql://korvalen:open%zzsesame@/korvalen", "percent-encoded", "sesame"},
        {"postgresql://korvalen:opensesame@/korvalen?port=none", "port", "opensesame"},
    };
    for (const auto& [url, cause, password] : cases) {
        const std::string error = ErrorMessage<StorageError>([&] { server::OpenPostgresDatabase(url); });
        EXPECT_THAT(error, testing::HasSubstr(cause)) << url;
        EXPECT_THAT(error, testing::Not(testing::HasSubstr(password))) << url;
    }
}

TEST(PostgresDatabase, ConnectionsTimeOutWhateverTheURLLeavesOpenAndStartingServersWaitOutTheSchemaLock) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    // Asks the server itself, so it sees what is in force for the session and not merely what was
    // requested.
    const auto settingsOf = [](const std::string& url) {
        const auto connection = server::OpenPostgresDatabase(url);
        std::vector<std::string> settings;
        connection->Query(
            "SELECT current_setting('statement_timeout'), current_setting('lock_timeout'), "
            "current_setting('idle_in_transaction_session_timeout')",
            {}, [&](const server::SqlRow& row) {
                for (int column = 0; column < 3; ++column) settings.push_back(row.Text(column));
            });
        return settings;
    };
    EXPECT_THAT(settingsOf(database.Url()), testing::ElementsAre("30s", "10s", "30s"));
    // Joins on with "&" if the URL already has a query. The options set a lock timeout of 1 ms and
    // a search path.
    const std::string url = database.Url() + (database.Url().find('?') == std::string::npos ? "?" : "&") +
                            "options=-c%20lock_timeout%3D1ms%20-c%20search_path%3Dpublic";
    // A timeout that the URL sets wins over the default, and the other two keep theirs.
    EXPECT_THAT(settingsOf(url), testing::ElementsAre("30s", "1ms", "30s"));

    // Those that wait for the first to upgrade the schema time out again and again.
    std::vector<std::jthread> servers;
    // With a lock timeout of 1 ms, a server that waits for another's upgrade soon fails to get the
    // lock. UpgradeSchema has to try again by itself, as any StorageError that leaves it fails the
    // test.
    for (int server = 0; server < 6; ++server) {
        servers.emplace_back([&] {
            try {
                server::UpgradeSchema(*server::OpenPostgresDatabase(url));
            } catch (const StorageError& error) {
                ADD_FAILURE() << error.what();
            }
        });
    }
}

}  // namespace
}  // namespace korvalen

#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "server/server_options.h"
#include "server/storage/database.h"

namespace korvalen {

enum class Engine { Sqlite, Postgres };

// For a suite that runs once on each database, named after it.
inline auto EachEngine() {
    return testing::Values(Engine::Sqlite, Engine::Postgres);
}
std::string EngineName(const testing::TestParamInfo<Engine>& info);

// Where one test keeps its data: the server's SQLite file, or a PostgreSQL database made for it alone on the server
// that KORVALEN_TEST_POSTGRES names (a URL), dropped again at the end.
class TestDatabase {
public:
    explicit TestDatabase(Engine engine);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    // PostgreSQL was asked for but there is no server to run it on. The server uses SQLite meanwhile.
    bool Unavailable() const { return _engine == Engine::Postgres && _url.empty(); }

    // Empty for SQLite.
    const std::string& Url() const { return _url; }

    // With the database for a server whose data folder is set afterwards.
    server::ServerOptions Options(server::ServerOptions options = {}) const;

    // A connection of the test's own, behind the server's back.
    std::unique_ptr<server::Database> Open(const Path& dataFolder) const;

private:
    Engine _engine;
    int _lock = -1;
    std::string _administration;  // the server's URL as given
    std::string _name;
    std::string _url;
};

// Stops and starts the PostgreSQL server of KORVALEN_TEST_POSTGRES, which tests that run beside this one cannot use
// meanwhile: construction waits for them to end, and any that begin wait for destruction. It is made before the test's
// TestDatabase, which starts the server again if need be before it drops its database.
class PostgresOutages {
public:
    PostgresOutages();
    PostgresOutages(const PostgresOutages&) = delete;
    PostgresOutages& operator=(const PostgresOutages&) = delete;
    ~PostgresOutages();

    // There is no server, or no way to stop it.
    bool Unavailable() const { return _stop.empty(); }

    // Each returns when it is done. Stopping is sudden, as if the server had crashed.
    void Stop();
    void Start();
    void Restore();  // starts the server if it is stopped

private:
    std::string _stop;
    std::string _start;
    int _lock = -1;
    bool _isStopped = false;
};

// Why a test whose database is unavailable is skipped.
inline constexpr const char* kNoPostgres =
    "KORVALEN_TEST_POSTGRES is not set: run the tests under tools/scripts/with_postgres to include PostgreSQL";
inline constexpr const char* kNoPostgresOutages =
    "KORVALEN_TEST_POSTGRES_STOP is not set: run the tests under tools/scripts/with_postgres to include PostgreSQL";

}  // namespace korvalen

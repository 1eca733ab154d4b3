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
    std::string _administration;  // the server's URL as given
    std::string _name;
    std::string _url;
};

// Why a test whose database is unavailable is skipped.
inline constexpr const char* kNoPostgres =
    "KORVALEN_TEST_POSTGRES is not set: run the tests under tools/scripts/with_postgres to include PostgreSQL";

}  // namespace korvalen

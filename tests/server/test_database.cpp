#include "server/test_database.h"

#include <cstdlib>
#include <random>

#include <fmt/core.h>
#include <unistd.h>

#include "server/storage/postgres_database.h"
#include "server/storage/sqlite_database.h"

namespace korvalen {

namespace {

// The same server with another database: a URL's path names it, or else a later keyword does.
std::string WithDatabase(const std::string& url, const std::string& name) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return fmt::format("{} dbname={}", url, name);
    const size_t path = url.find_first_of("/?", scheme + 3);
    if (path == std::string::npos) return fmt::format("{}/{}", url, name);
    const size_t query = url.find('?', path);
    return fmt::format("{}/{}{}", url.substr(0, path), name, query == std::string::npos ? "" : url.substr(query));
}

}  // namespace

std::string EngineName(const testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

TestDatabase::TestDatabase(Engine engine) : _engine(engine) {
    const char* server = std::getenv("KORVALEN_TEST_POSTGRES");
    if (engine != Engine::Postgres || server == nullptr || *server == '\0') return;
    _administration = server;
    // Tests run side by side, and one that was killed leaves its database behind.
    _name = fmt::format("korvalen_test_{}_{:08x}", getpid(), std::random_device()());
    server::OpenPostgresDatabase(_administration)->Execute(fmt::format("CREATE DATABASE {}", _name));
    _url = WithDatabase(_administration, _name);
}

TestDatabase::~TestDatabase() {
    if (_url.empty()) return;
    try {
        server::OpenPostgresDatabase(_administration)
            ->Execute(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", _name));
    } catch (const server::StorageError& error) {
        ADD_FAILURE() << error.what();
    }
}

server::ServerOptions TestDatabase::Options(server::ServerOptions options) const {
    options.database = _url;
    return options;
}

std::unique_ptr<server::Database> TestDatabase::Open(const Path& dataFolder) const {
    if (_url.empty()) return server::OpenSqliteDatabase(dataFolder / "korvalen.sqlite");
    return server::OpenPostgresDatabase(_url);
}

}  // namespace korvalen

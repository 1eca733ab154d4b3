#include "server/test_database.h"

#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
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

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The outage that this process makes, which holds the lock alone, or else how many of its tests hold it shared.
PostgresOutages* gOutages = nullptr;
int gSharing = 0;

// Of the tests that use the server: each holds it shared, except one that stops the server, which holds it alone.
int Lock(int mode) {
    const std::string file = Variable("KORVALEN_TEST_POSTGRES_LOCK");
    if (file.empty()) return -1;
    const int lock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, mode) != 0) throw std::runtime_error(fmt::format("{} cannot be locked", file));
    return lock;
}

void Unlock(int lock) {
    if (lock >= 0) close(lock);
}

void Unshare(int lock) {
    if (lock >= 0) --gSharing;
    Unlock(lock);
}

void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error(fmt::format("{} failed", command));
}

}  // namespace

std::string EngineName(const testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

TestDatabase::TestDatabase(Engine engine) : _engine(engine) {
    const char* server = std::getenv("KORVALEN_TEST_POSTGRES");
    if (engine != Engine::Postgres || server == nullptr || *server == '\0') return;
    _administration = server;
    if (gOutages == nullptr) {
        _lock = Lock(LOCK_SH);
        if (_lock >= 0) ++gSharing;
    }
    // Tests run side by side, and one that was killed leaves its database behind.
    _name = fmt::format("korvalen_test_{}_{:08x}", getpid(), std::random_device()());
    server::OpenPostgresDatabase(_administration)->Execute(fmt::format("CREATE DATABASE {}", _name));
    _url = WithDatabase(_administration, _name);
}

TestDatabase::~TestDatabase() {
    if (_url.empty()) {
        Unshare(_lock);
        return;
    }
    try {
        // A test that ends early may leave its outage under way.
        if (gOutages != nullptr) gOutages->Restore();
        server::OpenPostgresDatabase(_administration)
            ->Execute(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", _name));
    } catch (const server::StorageError& error) {
        ADD_FAILURE() << error.what();
    }
    Unshare(_lock);
}

server::ServerOptions TestDatabase::Options(server::ServerOptions options) const {
    options.database = _url;
    return options;
}

std::unique_ptr<server::Database> TestDatabase::Open(const Path& dataFolder) const {
    if (_url.empty()) return server::OpenSqliteDatabase(dataFolder / "korvalen.sqlite");
    return server::OpenPostgresDatabase(_url);
}

PostgresOutages::PostgresOutages() {
    if (Variable("KORVALEN_TEST_POSTGRES").empty()) return;
    _stop = Variable("KORVALEN_TEST_POSTGRES_STOP");
    _start = Variable("KORVALEN_TEST_POSTGRES_START");
    if (Unavailable()) return;
    // It would wait for itself.
    if (gSharing > 0) throw std::logic_error("A PostgresOutages is made before any TestDatabase");
    _lock = Lock(LOCK_EX);
    gOutages = this;
}

PostgresOutages::~PostgresOutages() {
    if (Unavailable()) return;
    try {
        Restore();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    gOutages = nullptr;
    Unlock(_lock);
}

void PostgresOutages::Restore() {
    if (_isStopped) Start();
}

void PostgresOutages::Stop() {
    Run(_stop);
    _isStopped = true;
}

void PostgresOutages::Start() {
    Run(_start);
    _isStopped = false;
}

}  // namespace korvalen

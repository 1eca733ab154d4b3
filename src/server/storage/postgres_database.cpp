#include "server/storage/postgres_database.h"

#include <array>
#include <charconv>
#include <chrono>

#include <fmt/core.h>
#include <libpq-fe.h>

#include "server/storage/postgres_connection.h"

namespace korvalen::server {

namespace {

// The types' object ids, which never change.
constexpr Oid kByteaType = 17;
constexpr Oid kBigintType = 20;
constexpr Oid kTextType = 25;

constexpr int kBinary = 1;
constexpr int kTextResults = 0;

// Work that loses to another connection this many times in a row is given up.
constexpr int kMostAttempts = 100;

// What every server takes before it changes the schema, and how long one waits for another's upgrade.
constexpr int64_t kSchemaLock = 0x6b6f7276616c656e;
constexpr auto kLongestSchemaWait = std::chrono::minutes(5);

// Another connection's transaction got in the way, so the work can be run again.
class Conflict final : public StorageError {
public:
    using StorageError::StorageError;
};

// A statement waited longer than the connection allows, for a lock or for its own work.
class TimedOut final : public StorageError {
public:
    using StorageError::StorageError;
};

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

class PostgresRow final : public SqlRow {
public:
    PostgresRow(const PGresult* result, int row) : _result(result), _row(row) {}

    bool IsNull(int column) const override { return PQgetisnull(_result, _row, column) != 0; }

    int64_t Number(int column) const override {
        const std::string_view text = View(column);
        // What a comparison gives, where SQLite would give 1 or 0.
        if (text == "t" || text == "f") return text == "t" ? 1 : 0;
        int64_t number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    std::string Text(int column) const override { return std::string(View(column)); }

    Bytes Blob(int column) const override {
        // Results come as text, where BYTEA is \x and two hex digits a byte.
        const std::string_view text = View(column);
        if (!text.starts_with("\\x")) return Bytes(text.begin(), text.end());
        return FromHex(text.substr(2)).value_or(Bytes{});
    }

private:
    std::string_view View(int column) const {
        return {PQgetvalue(_result, _row, column), static_cast<size_t>(PQgetlength(_result, _row, column))};
    }

    const PGresult* _result;
    int _row;
};

// The arguments in the binary form, which for TEXT and BYTEA is the bytes themselves.
class Parameters {
public:
    explicit Parameters(SqlArguments arguments) {
        _numbers.reserve(arguments.size());
        for (const SqlValue& argument : arguments) std::visit(*this, argument);
    }

    void operator()(std::monostate) { Add(0, nullptr, 0); }
    void operator()(int64_t number) {
        auto& bytes = _numbers.emplace_back();
        for (int shift = 56, index = 0; shift >= 0; shift -= 8) {
            bytes[index++] = static_cast<char>(static_cast<uint64_t>(number) >> shift);
        }
        Add(kBigintType, bytes.data(), bytes.size());
    }
    void operator()(const std::string& text) { Add(kTextType, text.data(), text.size()); }
    void operator()(const Bytes& bytes) {
        // A value without an address would be NULL.
        Add(kByteaType, bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    int Count() const { return static_cast<int>(_values.size()); }
    const Oid* Types() const { return _types.data(); }
    const char* const* Values() const { return _values.data(); }
    const int* Lengths() const { return _lengths.data(); }
    const int* Formats() const { return _formats.data(); }

private:
    void Add(Oid type, const char* value, size_t length) {
        _types.push_back(type);
        _values.push_back(value);
        _lengths.push_back(static_cast<int>(length));
        _formats.push_back(kBinary);
    }

    std::vector<std::array<char, 8>> _numbers;  // reserved up front, so that the values' addresses stay put
    std::vector<Oid> _types;
    std::vector<const char*> _values;
    std::vector<int> _lengths;
    std::vector<int> _formats;
};

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(const std::string& url) : _url(url) {
        _connection.reset(PQconnectdbParams(_url.Keywords(), _url.Values(), 1));
        if (_connection == nullptr) throw StorageError("PostgreSQL: out of memory");
        if (PQstatus(_connection.get()) != CONNECTION_OK) Fail("cannot connect", nullptr);
        // Such as that a table which is created if need be is there already.
        PQsetNoticeProcessor(_connection.get(), [](void*, const char*) {}, nullptr);
    }

    void Transact(Access access, const std::function<void()>& work) override {
        for (int attempt = 1;; ++attempt) {
            Begin(access);
            try {
                work();
                Execute("COMMIT");
                return;
            } catch (const Conflict&) {
                Rollback();
                if (attempt == kMostAttempts) throw;
            } catch (...) {
                Rollback();
                throw;
            }
        }
    }

    void Exclusively(const std::function<void()>& work) override {
        // A lock for the transaction alone would be taken after its snapshot, which could then miss what the holder
        // did, so this one is the session's, around the transactions.
        Reconnect();
        LockSchema();
        try {
            work();
        } catch (...) {
            PQclear(PQexec(_connection.get(), "SELECT pg_advisory_unlock_all()"));
            throw;
        }
        Execute("SELECT pg_advisory_unlock($1)", {kSchemaLock});
    }

    void Notify(const std::string& channel) override {
        Query(fmt::format("SELECT pg_notify({}, '')", kChannelNameSql), {channel}, [](const SqlRow&) {});
    }

    std::optional<DateTime> UtcNow() override {
        const std::optional<int64_t> ticks =
            QueryNumber("SELECT CAST(EXTRACT(EPOCH FROM clock_timestamp()) * 10000000 AS BIGINT)");
        return DateTime{DateTime::UnixEpoch().ticks + ticks.value()};
    }

    int64_t Execute(std::string_view sql, SqlArguments arguments = {}) override {
        const Result result = Run(sql, arguments);
        const std::string_view changed = PQcmdTuples(result.get());
        int64_t count = 0;
        std::from_chars(changed.data(), changed.data() + changed.size(), count);
        return count;
    }

    void Query(std::string_view sql, SqlArguments arguments, const RowHandler& onRow) override {
        const Result result = Run(sql, arguments);
        for (int row = 0, rows = PQntuples(result.get()); row < rows; ++row) onRow(PostgresRow(result.get(), row));
    }

private:
    Result Run(std::string_view sql, SqlArguments arguments) {
        const Parameters parameters(arguments);
        const std::string statement(sql);
        Result result(PQexecParams(_connection.get(), statement.c_str(), parameters.Count(), parameters.Types(),
                                   parameters.Values(), parameters.Lengths(), parameters.Formats(), kTextResults),
                      PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(statement, result.get());
        return result;
    }

    // After the server was restarted, say. Never inside a transaction, whose earlier work would be lost unseen.
    void Reconnect() {
        if (PQstatus(_connection.get()) == CONNECTION_BAD) PQreset(_connection.get());
    }

    // A connection that the server has closed may be seen to be lost only when it is used. Nothing has been done on it
    // yet, so it is opened again at once.
    void Begin(Access access) {
        const char* begin = access == Access::Independent ? "BEGIN ISOLATION LEVEL READ COMMITTED"
                                                          : "BEGIN ISOLATION LEVEL SERIALIZABLE";
        Reconnect();
        try {
            Execute(begin);
        } catch (const StorageError&) {
            PQreset(_connection.get());
            Execute(begin);
        }
    }

    // The wait for a server that upgrades the schema may outlast the connection's lock timeout, and is then taken up
    // again.
    void LockSchema() {
        const auto deadline = std::chrono::steady_clock::now() + kLongestSchemaWait;
        for (;;) {
            try {
                Execute("SELECT pg_advisory_lock($1)", {kSchemaLock});
                return;
            } catch (const TimedOut&) {
                if (std::chrono::steady_clock::now() > deadline) {
                    throw StorageError(
                        fmt::format("PostgreSQL: another server has been upgrading the schema for {} minutes",
                                    kLongestSchemaWait.count()));
                }
            }
        }
    }

    void Rollback() { PQclear(PQexec(_connection.get(), "ROLLBACK")); }

    [[noreturn]] void Fail(std::string_view what, const PGresult* result) const {
        const std::string message =
            _url.Cleaned(result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(_connection.get()));
        const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const std::string_view code = state != nullptr ? state : "";
        const std::string text =
            fmt::format("PostgreSQL: {}{}{}: {}", what, code.empty() ? "" : " gave ", code, message);
        if (code == "40001" || code == "40P01") throw Conflict(text);
        if (code == "55P03" || code == "57014") throw TimedOut(text);
        throw StorageError(text);
    }

    const PostgresUrl _url;
    std::unique_ptr<PGconn, void (*)(PGconn*)> _connection{nullptr, PQfinish};
};

}  // namespace

std::unique_ptr<Database> OpenPostgresDatabase(const std::string& url) {
    return std::make_unique<PostgresDatabase>(url);
}

}  // namespace korvalen::server

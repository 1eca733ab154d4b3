/*
 * Implements Database on a single SQLite connection with a cache of prepared statements. SQL goes
 * through Query, which finds or prepares the statement, binds the arguments, steps through the
 * rows and resets it for the next use; Execute is a Query that ignores rows and returns a change
 * count. Transact brackets such calls with BEGIN and COMMIT. The connection is opened without
 * SQLite's own mutex, so two threads must not use it at once.
 */
#include "server/storage/sqlite_database.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <sqlite3.h>

namespace korvalen::server {

namespace {

// Long enough to wait out a backup's lock.
constexpr int kBusyTimeoutMilliseconds = 2000;

// A view of the statement's current row, valid only inside the row handler, as the next step
// replaces it. Text and Blob return copies, which may be kept.
class SqliteRow final : public SqlRow {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : _statement(statement) {}

    bool IsNull(int column) const override { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
    int64_t Number(int column) const override { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) const override { return std::string(AsText(View(column))); }
    Bytes Blob(int column) const override {
        const ByteView bytes = View(column);
        return {bytes.begin(), bytes.end()};
    }

private:
    // A NULL or empty value comes as a null pointer with length 0, and so as an empty view.
    ByteView View(int column) const {
        const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(_statement, column));
        return {first, static_cast<size_t>(sqlite3_column_bytes(_statement, column))};
    }

    sqlite3_stmt* _statement;
};

// Binds one SqlValue by its type. SQLITE_STATIC makes SQLite keep the pointer without copying,
// which works because Query binds and steps while its caller's arguments are still alive.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Bytes& bytes) const {
        // An empty vector has no address, and SQLite takes that for NULL.
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
};

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(Path file) : _file(std::move(file)) {
        sqlite3* connection = nullptr;
        const int result =
            sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Taken over before the check, since a failed open usually leaves a handle too: Check
        // reads the error from it, and it must still be closed.
        _connection.reset(connection);
        Check(result);
        sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = FULL");
        // SQLite leaves foreign keys off by default on each connection, and the schema's ON DELETE
        // CASCADE depends on them.
        Execute("PRAGMA foreign_keys = ON");
    }

    // Quick, for it reads every page once and leaves out only the checks of the indexes' contents.
    void CheckIntegrity() override {
        std::string problem;
        Query("PRAGMA quick_check(1)", {}, [&](const SqlRow& row) { problem = row.Text(0); });
        if (problem == "ok") return;
        // Keeps the error on one line.
        std::ranges::replace(problem, '\n', ' ');
        throw StorageError(fmt::format("{} is damaged ({}): restore it from a backup", _file.string(), problem));
    }

    bool HoldsNoTables() { return QueryNumber("SELECT COUNT(*) FROM sqlite_master") == 0; }

    void Transact(Access access, const std::function<void()>& work) override {
        // IMMEDIATE takes the write lock at the start. A plain BEGIN takes it at the first write,
        // which can fail after work has already read. Calls cannot be nested, as SQLite refuses a
        // BEGIN within a transaction.
        Execute(access == Access::Read ? "BEGIN" : "BEGIN IMMEDIATE");
        try {
            work();
            Execute("COMMIT");
        } catch (...) {
            // Its result is ignored, because SQLite may have rolled back by itself and the first
            // exception is the one to pass on.
            sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    int64_t Execute(std::string_view sql, SqlArguments arguments = {}) override {
        Query(sql, arguments, [](const SqlRow&) {});
        // Counts the rows of the latest INSERT, UPDATE or DELETE; other statements leave the
        // number as it was.
        return sqlite3_changes(_connection.get());
    }

    void Query(std::string_view sql, SqlArguments arguments, const RowHandler& onRow) override {
        // The deleter resets instead of finalizing, as the cache owns the statement. It also runs
        // when onRow throws, so no half-read statement holds its read lock.
        const Statement resetAfterUse(Prepared(sql), sqlite3_reset);
        sqlite3_stmt* statement = resetAfterUse.get();

        // In "b = $2 AND a = $1", SQLite gives $2 index 1, so the second argument is bound there.
        // An argument the SQL never mentions gets index 0, which fails the check.
        int number = 0;
        for (const SqlValue& argument : arguments) {
            // To SQLite "$2" is a name, whose index depends on where it first appears.
            const int index = sqlite3_bind_parameter_index(statement, fmt::format("${}", ++number).c_str());
            Check(std::visit(Binder{statement, index}, argument));
        }

        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) onRow(SqliteRow(statement));
        Check(result);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // Keyed by the SQL text, and entries stay until the database closes, so values belong in
    // arguments rather than in the text.
    sqlite3_stmt* Prepared(std::string_view sql) {
        if (const auto known = _statements.find(sql); known != _statements.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        _statements.emplace(sql, Statement(statement, sqlite3_finalize));
        return statement;
    }

    void Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_DONE) return;
        throw StorageError(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())));
    }

    Path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, sqlite3_close};
    // Declared after _connection so as to be destroyed first: sqlite3_close refuses while
    // statements remain.
    std::map<std::string, Statement, std::less<>> _statements;
};

}  // namespace

bool IsEmptySqliteDatabase(const Path& file) {
    // The order matters: file_size throws for a missing file, and the constructor cannot open one.
    return !std::filesystem::exists(file) || std::filesystem::file_size(file) == 0 ||
           SqliteDatabase(file).HoldsNoTables();
}

// SQLite takes a file of zero bytes for an empty database.
std::unique_ptr<Database> OpenSqliteDatabase(const Path& file) {
    // SQLite gives its other files the permissions of this one.
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, "", FileAccess::OwnerOnly);
    return std::make_unique<SqliteDatabase>(file);
}

}  // namespace korvalen::server

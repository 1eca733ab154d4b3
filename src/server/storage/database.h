#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "base/bytes.h"
#include "base/date_time.h"

namespace korvalen::server {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// NULL, BIGINT, TEXT or BYTEA.
using SqlValue = std::variant<std::monostate, int64_t, std::string, Bytes>;

// A braced list, or a vector built at run time. Refers to them, so it lasts only as long as the call that it is given
// to.
class SqlArguments {
public:
    SqlArguments() = default;
    SqlArguments(std::initializer_list<SqlValue> values) : _values(values.begin(), values.size()) {}
    SqlArguments(const std::vector<SqlValue>& values) : _values(values) {}

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    size_t size() const { return _values.size(); }

private:
    std::span<const SqlValue> _values;
};

// For a client's text that nothing has checked: TEXT cannot hold every sequence of bytes.
inline Bytes AsBlob(std::string_view text) {
    return {text.begin(), text.end()};
}

// Columns count from 0.
class SqlRow {
public:
    virtual ~SqlRow() = default;

    virtual bool IsNull(int column) const = 0;
    virtual int64_t Number(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    virtual Bytes Blob(int column) const = 0;
};

// One connection to an SQL database, used by one thread at a time. Everything throws StorageError.
//
// The server's SQL is what SQLite and PostgreSQL have in common, with $1, $2 and so on for the arguments.
class Database {
public:
    using RowHandler = std::function<void(const SqlRow&)>;

    // Read and Write work runs as if it were alone. Independent work gives that up for never meeting another's: each
    // statement sees what others had stored when it began. It suits writes to rows that no other server writes.
    enum class Access { Read, Write, Independent };

    virtual ~Database() = default;

    // Runs the work as if it were alone, and returns once its writes are on disk; undoes them if it throws. After a
    // conflict with another connection the work may be run again, so it must have no other lasting effect.
    virtual void Transact(Access access, const std::function<void()>& work) = 0;

    // Runs the work, which may transact, while no other connection runs work this way; for changes to the schema,
    // which servers that start together would otherwise make twice. SQLite's write transactions are alone already.
    virtual void Exclusively(const std::function<void()>& work) { work(); }

    // Wakes whoever listens on the channel, which may be any text, once the transaction that this is part of commits.
    // Nothing listens to SQLite.
    virtual void Notify(const std::string& /*channel*/) {}

    // Throws StorageError, naming the database, when its pages are damaged. PostgreSQL checks its own as it reads them.
    virtual void CheckIntegrity() {}

    // The database's own clock, in UTC. None for SQLite, whose clock is its one server's.
    virtual std::optional<DateTime> UtcNow() { return std::nullopt; }

    // One statement each. Execute returns how many rows it changed; a row handler must not use the database.
    virtual int64_t Execute(std::string_view sql, SqlArguments arguments = {}) = 0;
    virtual void Query(std::string_view sql, SqlArguments arguments, const RowHandler& onRow) = 0;

    // The first column of the one row that there may be.
    std::optional<int64_t> QueryNumber(std::string_view sql, SqlArguments arguments = {}) {
        std::optional<int64_t> number;
        Query(sql, arguments, [&](const SqlRow& row) { number = row.Number(0); });
        return number;
    }
};

}  // namespace korvalen::server

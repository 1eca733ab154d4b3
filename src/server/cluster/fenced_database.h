#pragma once

#include <atomic>
#include <memory>

#include "server/storage/database.h"

namespace korvalen::server {

// A connection that the server can fence off, as when it finds that another process runs under its id: from then on
// every transaction and statement throws, so that nothing more is written, whatever was on its way. Fence is safe
// from any thread; the rest is the connection's.
class FencedDatabase final : public Database {
public:
    explicit FencedDatabase(std::unique_ptr<Database> database) : _database(std::move(database)) {}

    void Fence() { _isFenced = true; }

    void Transact(Access access, const std::function<void()>& work) override {
        Check();
        _database->Transact(access, work);
    }
    void Exclusively(const std::function<void()>& work) override {
        Check();
        _database->Exclusively(work);
    }
    void Notify(const std::string& channel) override {
        Check();
        _database->Notify(channel);
    }
    std::optional<DateTime> UtcNow() override { return _database->UtcNow(); }
    int64_t Execute(std::string_view sql, SqlArguments arguments = {}) override {
        Check();
        return _database->Execute(sql, arguments);
    }
    void Query(std::string_view sql, SqlArguments arguments, const RowHandler& onRow) override {
        Check();
        _database->Query(sql, arguments, onRow);
    }

private:
    void Check() const {
        if (_isFenced) throw StorageError("This server has stopped, for another runs under its id");
    }

    std::unique_ptr<Database> _database;
    std::atomic<bool> _isFenced = false;
};

}  // namespace korvalen::server

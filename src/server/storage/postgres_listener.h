#pragma once

#include <functional>
#include <memory>
#include <string>

namespace korvalen::server {

// Listens to one channel of a PostgreSQL database (see Database::Notify) on a thread of its own, from construction to
// destruction, which stops it promptly.
//
// onWake is called on that thread: on connecting, for whatever came while it was away; after notifications, several of
// which may make one call; and after `period` seconds without either. A connection that cannot be opened or is lost
// is tried again after a pause. Errors are logged, never thrown, and onWake must not throw either.
class PostgresListener {
public:
    // Throws StorageError for a URL that cannot be read.
    PostgresListener(const std::string& url, std::string channel, double period, std::function<void()> onWake);
    ~PostgresListener();

private:
    class Thread;
    std::unique_ptr<Thread> _thread;
};

}  // namespace korvalen::server

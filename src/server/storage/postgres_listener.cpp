/*
 * Turns PostgreSQL notifications into calls of onWake from a background thread. The thread's loop
 * connects, issues LISTEN and serves that connection until a StorageError ends it, then pauses and
 * begins again with a new one. Its waits go through one poll that also watches an eventfd, so the
 * destructor's write to that eventfd cuts short a handshake, a query, an idle spell or a pause
 * alike. The interruption travels as a Stopping exception, which the handler for StorageError lets
 * pass.
 */
#include "server/storage/postgres_listener.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "base/log.h"
#include "server/storage/database.h"
#include "server/storage/postgres_connection.h"

namespace korvalen::server {

namespace {

constexpr double kMostSecondsToConnect = 10;
constexpr double kMostSecondsToAnswer = 10;
constexpr double kSecondsBetweenAttempts = 1;

using Connection = std::unique_ptr<PGconn, void (*)(PGconn*)>;
using SteadyClock = std::chrono::steady_clock;

// Casts to the clock's whole ticks, since a time_point of this clock cannot hold fractions: with
// nanosecond ticks, 0.5 becomes 500,000,000.
SteadyClock::time_point After(double seconds) {
    return SteadyClock::now() +
           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// Thrown from a wait once the listener is to stop.
struct Stopping {};

}  // namespace

class PostgresListener::Thread {
public:
    Thread(const std::string& url, std::string channel, double period, std::function<void()> onWake)
        : _url(url), _channel(std::move(channel)), _period(period), _onWake(std::move(onWake)) {
        // _stop was opened by its member initializer. Throwing here, before the thread exists,
        // leaves nothing to join or close.
        if (_stop < 0) throw StorageError(fmt::format("PostgreSQL: cannot listen: {}", std::strerror(errno)));
        // Started last, because Loop reads the other fields from the new thread at once.
        _thread = std::thread([this] { Loop(); });
    }

    // Joins before closing, or the thread could poll a descriptor that is closed or already
    // reused. If onWake is running, the join lasts until it returns.
    ~Thread() {
        const uint64_t one = 1;
        // An eventfd is written whole or not at all, and only fails once it holds too much.
        [[maybe_unused]] const ssize_t written = write(_stop, &one, sizeof one);
        _thread.join();
        close(_stop);
    }

private:
    // A stop is no value here, because WaitFor throws it.
    enum class Wait { Ready, TimedOut };

    void Loop() {
        // Keeps the log to one warning per outage: three failed attempts and then a success give
        // one warning and one "come again", while a first attempt that succeeds logs neither.
        bool isReported = false;
        try {
            for (;;) {
                try {
                    const Connection connection = Connect();
                    Listen(connection.get());
                    if (std::exchange(isReported, false)) log::Info("The database's notifications come again");
                    Serve(connection.get());
                } catch (const StorageError& error) {
                    if (!std::exchange(isReported, true)) {
                        log::Warning("The database's notifications are missed until it is back: {}", error.what());
                    }
                }
                // Reached only after a failure, as Serve ends only by throwing.
                WaitFor(-1, 0, After(kSecondsBetweenAttempts));
            }
        } catch (const Stopping&) {  // NOLINT(bugprone-empty-catch): the way out of the loop when the server stops
        }
    }

    Connection Connect() {
        Connection connection(PQconnectStartParams(_url.Keywords(), _url.Values(), 1), PQfinish);
        if (connection == nullptr) throw StorageError("PostgreSQL: out of memory");
        PGconn* link = connection.get();
        // One deadline covers the whole handshake, however many rounds it takes.
        const auto deadline = After(kMostSecondsToConnect);
        // As if the last poll had asked to write, as libpq would have it.
        for (PostgresPollingStatusType polling = PGRES_POLLING_WRITING; polling != PGRES_POLLING_OK;) {
            // The status is looked at before the first wait too, since an attempt can fail as soon
            // as it starts.
            if (polling == PGRES_POLLING_FAILED || PQstatus(link) == CONNECTION_BAD) Fail(link, "cannot connect");
            const short events = polling == PGRES_POLLING_READING ? POLLIN : POLLOUT;
            // The socket is asked for in every round, because libpq may switch to another while it
            // connects.
            if (WaitFor(PQsocket(link), events, deadline) == Wait::TimedOut) {
                throw StorageError("PostgreSQL: cannot connect: no answer");
            }
            polling = PQconnectPoll(link);
        }
        // Such as the warning of a server that shuts down, which comes with the loss of the connection anyway.
        PQsetNoticeProcessor(link, [](void*, const char*) {}, nullptr);
        return connection;
    }

    // The channel's name is a word of letters, digits and "_", which needs no quotes.
    void Listen(PGconn* link) {
        std::string name;
        // LISTEN takes no parameters, so a query with _channel as its argument yields the name
        // first, which then goes into the statement's text.
        Execute(link, fmt::format("SELECT {}", kChannelNameSql), &_channel,
                [&](const PGresult* result) { name = PQgetvalue(result, 0, 0); });
        Execute(link, "LISTEN " + name, nullptr, [](const PGresult*) {});
    }

    void Serve(PGconn* link) {
        // LISTEN has taken effect by now, so whatever comes after this call brings a notification
        // of its own.
        _onWake();
        for (;;) {
            // WaitFor would take a negative socket for a plain pause, and the loss would pass for
            // a quiet channel.
            if (PQsocket(link) < 0) Fail(link, "lost the connection");
            // The deadline starts afresh in each turn: with a period of 30, a notification at
            // second 20 moves the next timed wake to about second 50.
            if (WaitFor(PQsocket(link), POLLIN, After(_period)) == Wait::TimedOut) {
                _onWake();
                continue;
            }
            // PQnotifies looks only at input already read, so this has to come first.
            if (PQconsumeInput(link) == 0) Fail(link, "lost the connection");
            bool isNotified = false;
            while (PGnotify* notification = PQnotifies(link)) {
                PQfreemem(notification);
                isNotified = true;
            }
            if (isNotified) _onWake();
        }
    }

    // One statement with at most one argument, waited for without holding up the stop.
    template <class ResultHandler>
    void Execute(PGconn* link, const std::string& sql, const std::string* argument, ResultHandler onResult) {
        const char* values[] = {argument != nullptr ? argument->c_str() : nullptr};
        if (PQsendQueryParams(link, sql.c_str(), argument != nullptr ? 1 : 0, nullptr, values, nullptr, nullptr, 0) ==
            0) {
            Fail(link, sql);
        }
        const auto deadline = After(kMostSecondsToAnswer);
        // While libpq is busy, PQgetResult would block where the eventfd cannot interrupt it.
        while (PQisBusy(link) != 0) {
            if (WaitFor(PQsocket(link), POLLIN, deadline) == Wait::TimedOut) {
                throw StorageError(fmt::format("PostgreSQL: {}: no answer", sql));
            }
            if (PQconsumeInput(link) == 0) Fail(link, sql);
        }
        bool isFailed = false;
        // Read until null even after a failure, since libpq accepts no new command before that.
        // The handler sees only results with a row, so it may read row 0 unchecked.
        while (PGresult* result = PQgetResult(link)) {
            const ExecStatusType status = PQresultStatus(result);
            isFailed = isFailed || (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK);
            if (!isFailed && PQntuples(result) > 0) onResult(result);
            PQclear(result);
        }
        if (isFailed) Fail(link, sql);
    }

    // Throws Stopping once the listener is to stop. A socket of -1 is waited for only to time out.
    Wait WaitFor(int socket, short events, SteadyClock::time_point deadline) {
        pollfd watched[] = {{_stop, POLLIN, 0}, {socket, events, 0}};
        for (;;) {
            // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on zero timeouts. A
            // deadline already past gives 0, which polls once without waiting.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
            const int ready = poll(watched, socket < 0 ? 1 : 2, static_cast<int>(std::max<int64_t>(left.count(), 0)));
            if (ready < 0 && errno == EINTR) continue;
            // Checked before the socket, so a stop wins when both are ready. The eventfd is never
            // read, so it stays signalled for any later wait.
            if (watched[0].revents != 0) throw Stopping();
            // Errors and hang-ups on the socket count as ready too, and the libpq call that
            // follows reports them.
            if (ready > 0) return Wait::Ready;
            if (ready == 0) return Wait::TimedOut;
            throw StorageError(fmt::format("PostgreSQL: cannot listen: {}", std::strerror(errno)));
        }
    }

    [[noreturn]] void Fail(PGconn* link, std::string_view what) const {
        // The message belongs to the connection, so it is copied into the exception before
        // unwinding closes that.
        throw StorageError(fmt::format("PostgreSQL: {}: {}", what, _url.Cleaned(PQerrorMessage(link))));
    }

    const PostgresUrl _url;
    const std::string _channel;
    const double _period;
    const std::function<void()> _onWake;
    const int _stop = eventfd(0, EFD_CLOEXEC);
    std::thread _thread;
};

PostgresListener::PostgresListener(const std::string& url, std::string channel, double period,
                                   std::function<void()> onWake)
    : _thread(std::make_unique<Thread>(url, std::move(channel), period, std::move(onWake))) {}

// Defined here because destroying the unique_ptr needs the complete Thread, which the header only
// declares.
PostgresListener::~PostgresListener() = default;

}  // namespace korvalen::server

#include "server/storage/postgres_connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <libpq-fe.h>

#include "server/storage/database.h"

namespace korvalen::server {

namespace {

// A lost host is noticed within about 25 seconds, and one that never answers within 10.
constexpr const char* kKeywords[] = {"connect_timeout",  "keepalives_idle", "keepalives_interval",
                                     "keepalives_count", "dbname",          "client_encoding",
                                     "application_name", "options",         nullptr};
constexpr const char* kDefaults[] = {"10", "10", "5", "3"};

// Unless the URL's options set them: a server that lost its link in the middle of a transaction holds its locks for
// half a minute at most, and no statement waits for longer.
constexpr std::pair<const char*, const char*> kTimeouts[] = {
    {"statement_timeout", "30s"},
    {"lock_timeout", "10s"},
    {"idle_in_transaction_session_timeout", "30s"},
};

// What the server needs of the URL. Throws for a URL that cannot be read.
struct UrlParts {
    std::string password;
    std::string options;
};

UrlParts ReadUrl(const std::string& url) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    if (options == nullptr) {
        // libpq quotes the part that it could not read, which may be the password.
        std::string message = error != nullptr ? error : "out of memory";
        PQfreemem(error);
        for (size_t open = 0; (open = message.find('"', open)) != std::string::npos;) {
            const size_t close = message.find('"', open + 1);
            if (close == std::string::npos) break;
            message.erase(open + 1, close - open - 1);
            open += 2;
        }
        while (!message.empty() && message.back() == '\n') message.pop_back();
        throw StorageError(fmt::format("PostgreSQL: the database URL cannot be read: {}", message));
    }
    UrlParts parts;
    for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        if (option->val == nullptr) continue;
        if (std::strcmp(option->keyword, "password") == 0) parts.password = option->val;
        if (std::strcmp(option->keyword, "options") == 0) parts.options = option->val;
    }
    PQconninfoFree(options);
    return parts;
}

// The URL's options, or else the environment's, which ours would replace, with the time-outs that they lack.
std::string OptionsFor(std::string options) {
    if (options.empty()) {
        const char* environment = std::getenv("PGOPTIONS");
        if (environment != nullptr) options = environment;
    }
    for (const auto& [name, value] : kTimeouts) {
        if (options.find(name) == std::string::npos) options += fmt::format(" -c {}={}", name, value);
    }
    return options;
}

}  // namespace

PostgresUrl::PostgresUrl(std::string url) : _url(std::move(url)) {
    UrlParts parts = ReadUrl(_url);
    _password = std::move(parts.password);
    _options = OptionsFor(std::move(parts.options));
    const char* values[] = {kDefaults[0], kDefaults[1],      kDefaults[2],     kDefaults[3], _url.c_str(),
                            "UTF8",       "korvalen-server", _options.c_str(), nullptr};
    std::ranges::copy(values, _values);
}

const char* const* PostgresUrl::Keywords() const {
    return kKeywords;
}

const char* const* PostgresUrl::Values() const {
    return _values;
}

std::string PostgresUrl::Cleaned(std::string message) const {
    // The password first, for it may hold spaces.
    if (!_password.empty()) {
        for (size_t at = 0; (at = message.find(_password, at)) != std::string::npos;) {
            message.replace(at, _password.size(), "***");
        }
    }
    std::string line;
    for (const char character : message) {
        if (character != '\n' && character != '\t' && character != ' ') {
            line += character;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace korvalen::server

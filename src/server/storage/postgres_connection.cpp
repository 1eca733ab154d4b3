#include "server/storage/postgres_connection.h"

#include <cstring>

#include <fmt/core.h>
#include <libpq-fe.h>

#include "server/storage/database.h"

namespace korvalen::server {

namespace {

// A lost host is noticed within about 25 seconds, and one that never answers within 10.
constexpr const char* kKeywords[] = {"connect_timeout", "keepalives_idle", "keepalives_interval", "keepalives_count",
                                     "dbname",          "client_encoding", "application_name",    nullptr};
constexpr const char* kDefaults[] = {"10", "10", "5", "3"};

// The URL's password, to be kept out of error messages. Throws for a URL that cannot be read.
std::string PasswordIn(const std::string& url) {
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
    std::string password;
    for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        if (std::strcmp(option->keyword, "password") == 0 && option->val != nullptr) password = option->val;
    }
    PQconninfoFree(options);
    return password;
}

}  // namespace

PostgresUrl::PostgresUrl(std::string url)
    : _url(std::move(url)), _password(PasswordIn(_url)), _values{kDefaults[0],      kDefaults[1], kDefaults[2],
                                                                 kDefaults[3],      _url.c_str(), "UTF8",
                                                                 "korvalen-server", nullptr} {}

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

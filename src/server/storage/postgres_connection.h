#pragma once

#include <string>

namespace korvalen::server {

// What each of the server's connections to one PostgreSQL database is opened with.
class PostgresUrl {
public:
    // Throws StorageError for a URL that cannot be read, without quoting it.
    explicit PostgresUrl(std::string url);
    PostgresUrl(const PostgresUrl&) = delete;
    PostgresUrl& operator=(const PostgresUrl&) = delete;

    // For libpq's functions that connect with parameters, with the database name to be expanded. The URL's own
    // settings win over the defaults here, and the server's name and encoding over the URL's. The options are the
    // URL's, or else PGOPTIONS', with time-outs for statements, locks and idle transactions unless they set those.
    const char* const* Keywords() const;
    const char* const* Values() const;

    // One of libpq's messages on one line, with "***" for the password.
    std::string Cleaned(std::string message) const;

private:
    std::string _url;
    std::string _password;
    std::string _options;
    const char* _values[9];
};

// The SQL for a channel's name, given the channel as $1: the server's channels are any text, and PostgreSQL's names
// are short words.
inline constexpr const char* kChannelNameSql = "'korvalen_' || md5($1)";

}  // namespace korvalen::server

#pragma once

#include <string>

// Argon2id. Each call takes too long for the network thread.
namespace korvalen::server {

std::string HashPassword(const std::string& password);
bool MatchesPasswordHash(const std::string& password, const std::string& hash);

}  // namespace korvalen::server

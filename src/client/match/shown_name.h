#pragma once

#include <string>

namespace korvalen {

namespace sim {
struct RuntimePlayer;
}

// A player's name as one short, printable line. It comes straight from their game, which may send anything.
std::string ShownName(const sim::RuntimePlayer& player);

}  // namespace korvalen

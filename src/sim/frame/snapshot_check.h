#pragma once

namespace korvalen::sim {

class Entities;
class Frame;
struct Globals;

// Throws std::invalid_argument, saying why, unless the decoded blocks are a state that the frame's match can safely go
// on from: every handle, seat and asset in them exists, and no counter is about to overflow.
void CheckSnapshot(const Frame& match, const Globals& globals, const Entities& entities);

}  // namespace korvalen::sim

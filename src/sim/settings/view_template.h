#pragma once

#include "lockstep/assets/asset.h"

namespace korvalen::sim {

// Stands for a kind of view. The simulation only hands it on; the client knows by its GUID what to build.
struct ViewTemplate : lockstep::Asset {};

inline void Read(const DataNode& /*node*/, ViewTemplate& /*view*/) {}

}  // namespace korvalen::sim

#pragma once

#include "client/arena/stadium/rim.h"
#include "client/arena/stadium/stadium_look.h"

namespace korvalen {

class Random;

// The numbers of a stand's materials. Its own colours are in its tints.
enum StandMaterial { kPlainMaterial, kSupporterMaterial };

// How far beyond the edge of the pitch the stands end.
float StandsReach(const StadiumShape& shape);

// How high the stands rise at a distance beyond the edge of the pitch: 0 in front of them and behind them.
float StandsHeightAt(const StadiumShape& shape, float beyond);

// The apron, the steps, the crowd and the flags behind a stretch of the edge.
Geometry MakeStand(std::span<const RimPoint> rim, const StadiumShape& shape, const StadiumLook& look, Random& random);

}  // namespace korvalen

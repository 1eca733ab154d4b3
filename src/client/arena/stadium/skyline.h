#pragma once

#include "client/arena/stadium/rim.h"
#include "client/arena/stadium/stadium_look.h"

namespace korvalen {

// Two rings of rolling hills that close the view beyond the land around the stadium, in the quarter of the rim given;
// `beyond` is where the land starts, at the back of the stands. Their heights wave along the rim and meet their
// mirror images where the quarters join.
Geometry MakeHills(std::span<const RimPoint> rim, float beyond, const StadiumLook& look);

}  // namespace korvalen

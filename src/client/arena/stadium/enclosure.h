#pragma once

#include "client/arena/stadium/stadium.h"
#include "engine/geometry/geometry.h"

// What closes in the half of the pitch at +z. All of it is white or grey, to be coloured by its material.
namespace korvalen {

Geometry MakeBoards(const StadiumShape& shape);
Geometry MakeHandrail(const StadiumShape& shape);

// Panes that fade out upward, seen only from the pitch.
Geometry MakeGlassWall(const StadiumShape& shape);

Geometry MakeGoalFrame(const StadiumShape& shape);

// Its texture coordinates count meshes of the net.
Geometry MakeGoalNet(const StadiumShape& shape);

}  // namespace korvalen

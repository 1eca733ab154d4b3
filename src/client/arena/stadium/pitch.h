#pragma once

#include "client/arena/stadium/stadium.h"
#include "engine/geometry/geometry.h"

namespace korvalen {

// The numbers of the ground's materials.
enum PitchMaterial { kGrassMaterial, kNearTeamMaterial, kFarTeamMaterial, kLineMaterial };

// Striped grass, its painted lines, and each team's goal area.
Geometry MakePitch(const StadiumShape& shape);

}  // namespace korvalen

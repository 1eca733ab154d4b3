#pragma once

namespace korvalen {

class SceneObject;

// Adds an inactive Level for each arena of the team modes, named like its level settings and built on its map's shape.
void BuildLevels(SceneObject& levels);

}  // namespace korvalen

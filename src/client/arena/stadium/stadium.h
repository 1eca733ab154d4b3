#pragma once

#include <array>
#include <vector>

namespace korvalen {

class MeshRenderer;
class SceneObject;

// The pitch lies at height 0 around the origin. A goal is a recess behind each of z = -halfLength and z = halfLength.
struct StadiumShape {
    float halfWidth = 0;
    float halfLength = 0;
    float cornerRadius = 0;
    float wallHeight = 0;
    float goalHalfWidth = 0;
    float goalHeight = 0;
    float goalDepth = 0;
};

// The parts of a built stadium that a match changes. They live as long as the object that it was built on.
struct Stadium {
    struct Side {
        SceneObject* object = nullptr;
        std::vector<MeshRenderer*> coloredParts;  // their materials take the team's colour, unless textured
        int fieldMaterialNumber = 0;              // and so does this material of the ground
        SceneObject* goalAnimation = nullptr;     // inactive; bursts out of this side's goal when activated
    };

    StadiumShape shape;
    MeshRenderer* ground = nullptr;  // its first material is the grass
    std::array<Side, 2> sides;       // the first defends the goal at -z
};

// Builds pitch, walls, goals, stands and sky on the object, in the colours of arenas/stadium_look.json.
Stadium BuildStadium(SceneObject& object, const StadiumShape& shape);

}  // namespace korvalen

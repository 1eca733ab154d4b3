#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/particle_system.h"

namespace korvalen {

class AssetStore;

// A tree of emitters, as an effect file describes it (docs/effects.md).
struct Effect {
    std::string name;
    Vec3 position{0};
    bool destroysObjectWhenDone = false;
    EmitterSettings settings;
    std::vector<Effect> children;

    // `asset` is a name such as "effects/nitro_flame.json". Throws DataError.
    static Effect Load(const AssetStore& assets, std::string_view asset);

    // Gives the object the first emitter, and a child for each further one.
    ParticleSystem& BuildOn(SceneObject& object) const;
};

// Builds an effect file below `parent`, on an object named after the file, and gives that object's system.
// A scene reads each file only once. Throws DataError.
ParticleSystem& SpawnEffect(std::string_view asset, SceneObject& parent);

}  // namespace korvalen

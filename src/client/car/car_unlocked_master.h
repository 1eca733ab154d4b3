#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace korvalen {

// The stage on which a car that has just been won is shown.
class CarUnlockedMaster final : public Component {
public:
    explicit CarUnlockedMaster(SceneObject& spawnPosition);

    void SpawnCar(std::string_view carId);

private:
    Handle<SceneObject> _spawnPosition;
};

}  // namespace korvalen

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

class CarRoot;
class SceneObject;

struct HatModel {
    std::string id;
    std::string prefab;
};

// Builds a car model below `parent`, with its rig, effects, name tag and hats; CarRoot::Init then dresses it.
// docs/models.md lists the nodes that the model must have. Throws DataError.
CarRoot& SpawnCarModel(const std::string& prefab, const std::vector<HatModel>& hats, SceneObject& parent);

// A car of the catalogue, with the catalogue's hats. An unknown id gets the first car.
CarRoot& SpawnCar(std::string_view carId, SceneObject& parent);

}  // namespace korvalen

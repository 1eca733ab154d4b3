/*
 * Reads the palette and the car models, checking the palette as it goes so that later colour picks
 * can rely on it.
 */
#include "arcade/match/match_content.h"

#include <algorithm>

#include "arcade/tags.h"
#include "base/data_node.h"

namespace korvalen::arcade {

CarModel ReadCarModel(const DataNode& own, const DataNode& shared) {
    const auto number = [&](std::string_view key) { return own.Find(key).value_or(shared[key]).AsFloat(); };
    const float radius = number("radius");
    // The sphere's centre is raised by its radius: a radius of 2 puts it 2 up, so the sphere just
    // touches the level of the object's origin.
    CarModel car{.prefab = own["prefab"].AsString(),
                 .scale = number("scale"),
                 .speed = number("speed"),
                 .speedMultipier = number("speedMultipier"),
                 .forceMultipier = number("forceMultipier"),
                 .dashForce = number("dashForce"),
                 .body = {.tag = tag::kCar,
                          .collider = Collider::Sphere(radius, kUp * radius),
                          .keepsHeight = true,
                          .keepsRotation = true}};
    shared.Get("body", car.body);
    return car;
}

void Read(const DataNode& node, MatchContent& content) {
    for (const DataNode& entry : node["palet"].Elements()) {
        const Color color = entry["playerColor"].As<Color>();
        entry.Require(std::ranges::count(content.palet, color, &StageColors::playerColor) == 0, "repeats a colour");
        content.palet.push_back({color, entry["colorName"].AsString()});
    }
    // Two colours are worn by the teams, and ChangeAwayColorForNewMatch needs a third to change
    // to.
    node["palet"].Require(content.palet.size() >= 3, "needs at least three colours");
}

}  // namespace korvalen::arcade

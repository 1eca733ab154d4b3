/*
 * Reads one ball's skin from data and refuses a mass or length that is not above zero.
 */
#include "arcade/ball/ball_skin.h"

#include <algorithm>

#include "base/data_node.h"

namespace korvalen::arcade {

void Read(const DataNode& node, BallSkin& skin) {
    using enum Collider::Shape;
    const auto sides = [&](std::string_view key) {
        // A single number stands for all three axes, so 2 means (2, 2, 2).
        const Vec3 lengths = node[key].IsNumber() ? Vec3(node[key].AsFloat()) : node[key].As<Vec3>();
        node[key].Require(std::min({lengths.x, lengths.y, lengths.z}) > 0, "must be above 0");
        return lengths;
    };
    node.Get("model", skin.model);
    node.Get("mass", skin.mass);
    node["mass"].Require(skin.mass > 0, "must be above 0");
    skin.scale = sides("scale");
    // Needs skin.scale already set: size 1 at scale 2 gives a collider of 2.
    skin.collider = {
        node["collider"].AsOneOf<Collider::Shape>({{"sphere", Sphere}, {"capsule", Capsule}, {"box", Box}}),
        sides("size") * skin.scale};
}

}  // namespace korvalen::arcade

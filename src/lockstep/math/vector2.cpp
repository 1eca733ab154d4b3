/*
 * Passes the components to the shared length functions, which work for any size, and moves them to
 * and from streams and data nodes.
 */
#include "lockstep/math/vector2.h"

#include "base/bit_stream.h"
#include "base/data_node.h"
#include "lockstep/math/length.h"

namespace korvalen::lockstep {

Fixed Vector2::Magnitude() const {
    return LengthOf(X, Y);
}

Vector2 Vector2::Normalized() const {
    Vector2 unit = *this;
    Normalize(unit.X, unit.Y);
    return unit;
}

Vector2 Vector2::ClampedTo(Fixed maxMagnitude) const {
    // Compares true lengths, because a squared length could wrap around. A vector within the limit
    // is returned unchanged, with no rounding.
    return Magnitude() > maxMagnitude ? Normalized() * maxMagnitude : *this;
}

void Vector2::Serialize(BitStream& stream) {
    stream.Serialize(X, Y);
}

void Read(const DataNode& node, Vector2& vector) {
    const std::vector<DataNode> components = node.Elements(2);
    vector = {components[0].As<Fixed>(), components[1].As<Fixed>()};
}

}  // namespace korvalen::lockstep

/*
 * Does for three components what needs the shared length functions, the stream or the data nodes.
 */
#include "lockstep/math/vector3.h"

#include "base/bit_stream.h"
#include "base/data_node.h"
#include "lockstep/math/length.h"

namespace korvalen::lockstep {

Fixed Vector3::Magnitude() const {
    return LengthOf(X, Y, Z);
}

Vector3 Vector3::Normalized() const {
    Vector3 unit = *this;
    // Works in place on the copy, as Normalize overwrites its arguments.
    Normalize(unit.X, unit.Y, unit.Z);
    return unit;
}

Vector3 Vector3::ClampedTo(Fixed maxMagnitude) const {
    // Only a vector that is too long is rescaled, so repeated clamping does not wear down shorter
    // ones.
    return Magnitude() > maxMagnitude ? Normalized() * maxMagnitude : *this;
}

void Vector3::Serialize(BitStream& stream) {
    stream.Serialize(X, Y, Z);
}

void Read(const DataNode& node, Vector3& vector) {
    const std::vector<DataNode> components = node.Elements(3);
    vector = {components[0].As<Fixed>(), components[1].As<Fixed>(), components[2].As<Fixed>()};
}

}  // namespace korvalen::lockstep

/*
 * Serializes position before rotation, and that order is the layout.
 */
#include "lockstep/physics/transform.h"

#include "base/bit_stream.h"

namespace korvalen::lockstep {

void Transform::Serialize(BitStream& stream) {
    stream.Serialize(Position, Rotation);
}

}  // namespace korvalen::lockstep

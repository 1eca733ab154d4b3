/*
 * Searches the fixed cache of contacts in array order, for a known contact or for a free entry.
 */
#include "sim/entities/collisions.h"

namespace korvalen::sim {

Collision* Collisions::Find(CollisionType type, const CollisionData& data) {
    for (Collision& entry : CollisionCache) {
        // A free entry can hold matching data, so Used has to be tested too.
        if (entry.Used && entry.Type == type && entry.Data == data) return &entry;
    }
    return nullptr;
}

Collision* Collisions::FindFree() {
    for (Collision& entry : CollisionCache) {
        if (!entry.Used) return &entry;
    }
    return nullptr;
}

void Collisions::Serialize(BitStream& stream) {
    for (Collision& entry : CollisionCache) stream.Serialize(entry);
}

}  // namespace korvalen::sim

#pragma once

#include "sim/entities/entity_ref.h"
#include "sim/plain_record.h"

namespace korvalen::sim {

enum class CollisionType : int32_t { Dynamic = 0, Static = 1 };

// What a contact is with: another entity, or a layer of static colliders. The two share their storage.
struct CollisionData {
    EntityRef Other;

    static CollisionData OfLayer(int32_t layer) { return {{.Index = layer}}; }
    int32_t Layer() const { return Other.Index; }

    friend bool operator==(const CollisionData&, const CollisionData&) = default;

    // Both meanings are encoded: the layer, then the entity.
    void Serialize(BitStream& stream) { stream.Serialize(Other.Index, Other); }
};

struct Collision {
    bool Used = false;
    Padding<3> Unused;
    CollisionType Type = CollisionType::Dynamic;
    int32_t LastTick = 0;  // in which the physics last reported the contact
    CollisionData Data;

    void Serialize(BitStream& stream) { stream.Serialize(Used, Type, LastTick, Data); }
};

// The contacts that a body is known to be in. One beyond the four goes unnoticed until an entry is free.
struct Collisions {
    static constexpr int kCollisionCacheSize = 4;

    std::array<Collision, kCollisionCacheSize> CollisionCache;

    // Both are null when there is no such entry.
    Collision* Find(CollisionType type, const CollisionData& data);
    Collision* FindFree();

    void Serialize(BitStream& stream);
};

}  // namespace korvalen::sim

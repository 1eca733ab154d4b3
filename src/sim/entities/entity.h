#pragma once

#include "sim/entities/entity_ref.h"

namespace korvalen::sim {

class Frame;

// The bits of Entity::Flags. A free slot has none.
namespace EntityFlags {
constexpr uint32_t Active = 1;
constexpr uint32_t DestroyPending = 2;  // until the end of the tick
constexpr uint32_t Culled = 4;          // outside the prediction area of a predicted frame
constexpr uint32_t NotCullable = 8;
}  // namespace EntityFlags

// The header that every slot of a frame starts with.
struct Entity {
    uint32_t Flags = 0;
    EntityRef Ref;

    EntityTypes Type() const { return Ref.Type; }

    bool IsLive(bool excludeCulled = false) const {
        const uint32_t filter =
            EntityFlags::Active | EntityFlags::DestroyPending | (excludeCulled ? EntityFlags::Culled : 0);
        return (Flags & filter) == EntityFlags::Active;
    }

    void Serialize(BitStream& stream) { stream.Serialize(Flags, Ref); }
};

// The entity as a Ball, Car or other kind; null when it is none, or of another kind.
template <class Kind>
Kind* CastTo(Entity* entity) {
    return entity != nullptr && entity->Type() == Kind::kType ? static_cast<Kind*>(entity) : nullptr;
}

template <class Kind>
const Kind* CastTo(const Entity* entity) {
    return CastTo<Kind>(const_cast<Entity*>(entity));
}

}  // namespace korvalen::sim

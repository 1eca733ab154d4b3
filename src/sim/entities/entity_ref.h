#pragma once

#include <string_view>

#include "base/bit_stream.h"

namespace korvalen::sim {

enum class EntityTypes : int32_t { None = 0, Ball = 1, Car = 2, Gameplay = 3, Ghost = 4, Level = 5 };

std::string_view NameOf(EntityTypes type);

// Names an entity of any kind, or by default none. A slot's version grows whenever its entity is created or destroyed,
// so a handle never comes to name a later entity.
struct EntityRef {
    int32_t Index = 0;
    int32_t Version = 0;
    EntityTypes Type = EntityTypes::None;

    friend constexpr auto operator<=>(const EntityRef&, const EntityRef&) = default;

    // Throws std::invalid_argument when this names an entity of another kind.
    void RequireType(EntityTypes expected) const;

    void Serialize(BitStream& stream) { stream.Serialize(Index, Version, Type); }
};

// Names an entity of one kind, or by default none. Converts to and from EntityRef.
template <EntityTypes Type>
struct TypedEntityRef {
    int32_t Index = 0;
    int32_t Version = 0;

    static constexpr TypedEntityRef None() { return {}; }

    constexpr TypedEntityRef() = default;
    constexpr TypedEntityRef(int32_t index, int32_t version) : Index(index), Version(version) {}

    TypedEntityRef(const EntityRef& ref) {  // NOLINT(google-explicit-constructor): checked
        ref.RequireType(Type);
        if (ref.Type == Type) *this = {ref.Index, ref.Version};
    }

    constexpr operator EntityRef() const { return {Index, Version, Type}; }  // NOLINT(google-explicit-constructor)

    constexpr bool operator==(const TypedEntityRef&) const = default;
    constexpr bool operator==(const EntityRef& other) const { return other == EntityRef{Index, Version, Type}; }

    void Serialize(BitStream& stream) { stream.Serialize(Index, Version); }
};

using EntityRefBall = TypedEntityRef<EntityTypes::Ball>;
using EntityRefCar = TypedEntityRef<EntityTypes::Car>;
using EntityRefGameplay = TypedEntityRef<EntityTypes::Gameplay>;
using EntityRefGhost = TypedEntityRef<EntityTypes::Ghost>;
using EntityRefLevel = TypedEntityRef<EntityTypes::Level>;

}  // namespace korvalen::sim

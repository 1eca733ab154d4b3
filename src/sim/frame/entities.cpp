/*
 * Gives the slots their identity, finds entities by untyped handle or by player, and encodes the
 * whole record.
 */
#include "sim/frame/entities.h"

namespace korvalen::sim {

// The size is the same on every CPU, or checksums of the raw bytes would differ.
static_assert(PlainRecord<Entities> && sizeof(Entities) == 6368);

// Versions start at 1, so a default handle, with index 0 and version 0, names nothing even while
// slot 0 is live.
Entities::Entities() {
    ForEachSlot([this]<class Kind>(Kind& slot) {
        slot.Ref = {.Index = static_cast<int32_t>(&slot - Slots<Kind>().data()), .Version = 1, .Type = Kind::kType};
    });
}

// Kind None gives null whatever its index, while a known kind with an index outside its array
// throws.
Entity* Entities::GetEntity(const EntityRef& ref) {
    switch (ref.Type) {
        case EntityTypes::Ball: return GetBall({ref.Index, ref.Version});
        case EntityTypes::Car: return GetCar({ref.Index, ref.Version});
        case EntityTypes::Gameplay: return GetGameplay({ref.Index, ref.Version});
        case EntityTypes::Ghost: return GetGhost({ref.Index, ref.Version});
        case EntityTypes::Level: return GetLevel({ref.Index, ref.Version});
        default: return nullptr;
    }
}

Car* Entities::GetCar(PlayerRef player) {
    for (Car& car : _cars) {
        if (car.Flags == EntityFlags::Active && car.Fields.Player == player) return &car;
    }
    return nullptr;
}

// Unlike the search for a car, this also finds a culled entity.
Ghost* Entities::GetGhost(PlayerRef player) {
    for (Ghost& ghost : GetAllGhosts()) {
        if (ghost.Fields.Player == player) return &ghost;
    }
    return nullptr;
}

int Entities::GetGhostsReadyCount() const {
    int count = 0;
    for (const Ghost& ghost : GetAllGhosts()) count += ghost.Fields.IsReady ? 1 : 0;
    return count;
}

void Entities::Serialize(BitStream& stream) {
    // Free slots are encoded too, so the sequence of slots does not depend on which are live.
    ForEachSlot([&](auto& slot) { stream.Serialize(slot); });
}

}  // namespace korvalen::sim

#pragma once

#include <optional>

#include "base/bytes.h"
#include "sim/entities/entity_ref.h"

namespace korvalen {

// A picture that a player shows to the room. It travels beside the simulation, not through it.
struct EmoteData {
    static constexpr int32_t kPictureCount = 6;

    sim::EntityRef EntityRef;  // the sender's car
    int32_t EmoteId = 0;

    bool operator==(const EmoteData&) const = default;

    Bytes ToByteArray() const;

    // Nothing unless the bytes name a car's slot and one of the pictures.
    static std::optional<EmoteData> FromByteArray(ByteView bytes);
};

}  // namespace korvalen

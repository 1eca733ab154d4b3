/*
 * Packs an emote into a fixed 16 bytes and reads it back, refusing whatever does not fit.
 */
#include "client/match/emote_data.h"

#include "sim/entities/car.h"

namespace korvalen {
namespace {

constexpr size_t kEncodedSize = 16;

}  // namespace

Bytes EmoteData::ToByteArray() const {
    Bytes bytes(kEncodedSize);
    // Serialize works in both directions and takes fields it may write to, so a const method hands
    // it a copy.
    EmoteData emote = *this;
    BitStream::Writing(bytes).Serialize(emote.EntityRef, emote.EmoteId);
    return bytes;
}

std::optional<EmoteData> EmoteData::FromByteArray(ByteView bytes) {
    if (bytes.size() != kEncodedSize) return std::nullopt;
    EmoteData emote;
    BitStream::Reading(bytes).Serialize(emote.EntityRef, emote.EmoteId);

    const sim::EntityRef& car = emote.EntityRef;
    // The bytes come from another client, so type and range are checked before anyone uses them as
    // an index.
    if (car.Type != sim::EntityTypes::Car || car.Index < 0 || car.Index >= sim::Car::kMaxCount) return std::nullopt;
    if (emote.EmoteId < 0 || emote.EmoteId >= kPictureCount) return std::nullopt;
    return emote;
}

}  // namespace korvalen

/*
 * Saves a frame to bytes, restores it, and computes the checksum that peers compare. Serialize and
 * Deserialize must keep the same order of blocks, because a block carries its length but nothing
 * that says which one it is.
 */
#include <stdexcept>

#include "sim/config/encoding.h"
#include "sim/frame/crc64.h"
#include "sim/frame/frame.h"
#include "sim/frame/player_data.h"
#include "sim/frame/snapshot_check.h"

// A snapshot is three blocks, each after its 32-bit length: the player data, the globals and the entities.
namespace korvalen::sim {
namespace {

constexpr size_t kLengthSize = 4;
constexpr size_t kMaxGlobalsSize = 856;
constexpr size_t kMaxEntitiesSize = 14056;

void AppendBlock(Bytes& snapshot, const Bytes& block) {
    const Bytes length = Encode(static_cast<uint32_t>(block.size()), kLengthSize);
    snapshot.insert(snapshot.end(), length.begin(), length.end());
    snapshot.insert(snapshot.end(), block.begin(), block.end());
}

ByteView TakeBlock(ByteView& rest) {
    const auto length = Decode<uint32_t>(rest);
    rest = rest.subspan(kLengthSize);
    // Must come before first(length), which is undefined past the end. A length of 10 with 6 bytes
    // left throws here.
    if (length > rest.size()) throw std::out_of_range("a snapshot's block is longer than the bytes that are left");
    const ByteView block = rest.first(length);
    rest = rest.subspan(length);
    return block;
}

}  // namespace

Bytes Frame::Serialize() const {
    Bytes snapshot;
    AppendBlock(snapshot, Encode(*_playerData, _playerData->MaxEncodedSize()));
    AppendBlock(snapshot, Encode(_globals, kMaxGlobalsSize));
    AppendBlock(snapshot, Encode<Entities>(*this, kMaxEntitiesSize));
    return snapshot;
}

void Frame::Deserialize(ByteView bytes) {
    auto playerData = std::make_shared<PlayerDataMap>(Decode<PlayerDataMap>(TakeBlock(bytes)));
    const auto globals = Decode<Globals>(TakeBlock(bytes));
    const auto entities = Decode<Entities>(TakeBlock(bytes));
    // Everything is decoded and checked in locals before the first member is assigned, so a throw
    // leaves the frame as it was.
    CheckSnapshot(*this, globals, entities);

    _playerData = std::move(playerData);
    _globals = globals;
    Entities::operator=(entities);
}

uint64_t Frame::CalculateChecksum() const {
    if (SessionConfig().ChecksumCrossPlatform) return Crc64(Serialize());
    // The factor 31 keeps the two sums from being interchangeable. Player data counts only in the
    // cross-platform checksum above.
    return 31 * Crc64(RawBytes(_globals)) + Crc64(RawBytes<Entities>(*this)) + 16337;
}

}  // namespace korvalen::sim

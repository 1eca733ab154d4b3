/*
 * Packs runs of ticks into bits and unpacks them, with the same Serialize functions for both
 * directions so that the two formats cannot drift apart. Ticks go newest first, each as its
 * difference from the one that follows it in time, and the newest as its difference from a default
 * tick. PackTicks can therefore drop the oldest without touching the rest.
 */
#include "lockstep/relay/tick_packing.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "base/bit_stream.h"

namespace korvalen::lockstep {
namespace {

constexpr size_t kMaxBytesPerTick = 50;
constexpr size_t kHeaderSize = 5;  // The newest tick, then the count.
constexpr int kWidthBits = 5;
constexpr int kFlagBits = 2;

// Axes wrap round, so that every difference fits and whatever is read is in range.
int32_t WrapAxis(uint32_t value) {
    constexpr int kSpareBits = 32 - Controls::kAxisBits;
    return static_cast<int32_t>(value << kSpareBits) >> kSpareBits;
}

// Maps the differences 0, -1, 1, -2... to 0, 1, 2, 3...
uint32_t FoldDifference(int32_t axis, int32_t neighbour) {
    // Small differences of either sign become small numbers, which need few bits: 3 becomes 6 and
    // -3 becomes 5.
    const int32_t difference = WrapAxis(static_cast<uint32_t>(axis - neighbour));
    return static_cast<uint32_t>(difference < 0 ? -2 * difference - 1 : 2 * difference);
}

int32_t UnfoldDifference(uint32_t folded, int32_t neighbour) {
    // Odd numbers are the negative differences: 5 / 2 is 2, and ~2 is -3 modulo 2^32.
    const uint32_t difference = folded % 2 == 0 ? folded / 2 : ~(folded / 2);
    return WrapAxis(static_cast<uint32_t>(neighbour) + difference);
}

template <class T>
void SerializeBits(BitStream& stream, T& value, int count) {
    if (stream.IsReading()) {
        value = static_cast<T>(stream.ReadBits(count));
    } else {
        stream.WriteBits(static_cast<uint64_t>(value), count);
    }
}

// One bit that says whether the value differs from its neighbour, and so follows.
template <class T>
bool SerializeDiffers(BitStream& stream, T& value, const T& neighbour) {
    // When reading, the bit from the stream replaces this comparison. On true the caller must
    // still read the value itself.
    bool differs = value != neighbour;
    stream.Serialize(differs);
    if (!differs) value = neighbour;
    return differs;
}

void SerializeConfirmed(BitStream& stream, ConfirmedTick& tick, const ConfirmedTick& neighbour) {
    // Compared with zero rather than the neighbour, so a tick without data costs one bit whatever
    // the tick beside it has.
    if (SerializeDiffers(stream, tick.seatsWithData, uint8_t{0})) SerializeBits(stream, tick.seatsWithData, kMaxSeats);
    for (size_t index = 0; index < tick.seats.size(); ++index) {
        SeatControls& seat = tick.seats[index];
        const SeatControls& other = neighbour.seats[index];
        if (!SerializeDiffers(stream, seat, other)) continue;
        SerializeBits(stream, seat.flags, kFlagBits);
        SerializeControls(stream, seat.controls, other.controls);
    }
}

}  // namespace

void SerializeTick(BitStream& stream, int32_t& tick) {
    stream.Serialize(tick);
    // The check runs when writing too, after the tick has gone into the stream.
    if (tick < 0 || tick > kLastTick) throw std::out_of_range("No such tick");
}

void SerializeControls(BitStream& stream, Controls& controls, const Controls& neighbour) {
    if (SerializeDiffers(stream, controls.buttons, neighbour.buttons)) stream.Serialize(controls.buttons);

    uint32_t x = FoldDifference(controls.x, neighbour.x);
    uint32_t y = FoldDifference(controls.y, neighbour.y);
    // One width serves both axes. Differences of 3 and -1 fold to 6 and 1, so the width is 3 and
    // the axes take 5 + 3 + 3 = 11 bits.
    auto width = static_cast<int>(std::bit_width(x | y));
    SerializeBits(stream, width, kWidthBits);
    SerializeBits(stream, x, width);
    SerializeBits(stream, y, width);
    // Writing stores the wrapped values back as well, so the neighbour for the next tick is the
    // same for writer and reader.
    controls.x = UnfoldDifference(x, neighbour.x);
    controls.y = UnfoldDifference(y, neighbour.y);
}

Bytes PackTicks(std::span<const ConfirmedTick> ticks, int32_t newestTick, size_t maxSize) {
    Bytes packed(kHeaderSize + ticks.size() * kMaxBytesPerTick);
    BitStream body = BitStream::Writing(std::span(packed).subspan(kHeaderSize));
    size_t size = kHeaderSize;
    uint8_t count = 0;
    ConfirmedTick neighbour;
    for (auto newest = ticks.rbegin(); newest != ticks.rend(); ++newest) {
        ConfirmedTick tick = *newest;
        SerializeConfirmed(body, tick, neighbour);
        // The newest tick goes in even if it alone exceeds maxSize. `size` still marks the end of
        // the last tick that fitted, so one that did not is cut off below.
        if (count > 0 && kHeaderSize + body.Written().size() > maxSize) break;
        size = kHeaderSize + body.Written().size();
        ++count;
        neighbour = tick;
    }

    // The count is known only now, so the header is filled in last.
    BitStream::Writing(std::span(packed).first(kHeaderSize)).Serialize(newestTick, count);
    return {packed.begin(), packed.begin() + static_cast<ptrdiff_t>(size)};
}

std::optional<TickRange> UnpackTicks(ByteView packed) try {
    BitStream stream = BitStream::Reading(packed);
    int32_t newestTick = 0;
    uint8_t count = 0;
    SerializeTick(stream, newestTick);
    stream.Serialize(count);
    // A count above the newest tick would put the first tick below 1: if the newest is 5, at most
    // 5 ticks can precede and include it.
    if (count == 0 || count > kMaxPackedTicks || count > newestTick) return std::nullopt;

    TickRange range{newestTick - count + 1, std::vector<ConfirmedTick>(count)};
    ConfirmedTick neighbour;
    for (auto tick = range.ticks.rbegin(); tick != range.ticks.rend(); ++tick) {
        SerializeConfirmed(stream, *tick, neighbour);
        neighbour = *tick;
    }
    return range;
} catch (const std::out_of_range&) {
    return std::nullopt;
}

}  // namespace korvalen::lockstep

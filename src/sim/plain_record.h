#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "base/bytes.h"

namespace korvalen::sim {

// Frames are copied and checksummed as raw bytes, so every byte of their records must belong to a field.
template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

// Fills what would be a gap between a record's fields. Always zero.
template <size_t Size>
struct Padding {
    std::array<uint8_t, Size> Zeros{};
};

// Without gaps, and with fields of fixed width, only the byte order could tell one CPU's records from another's.
static_assert(std::endian::native == std::endian::little && sizeof(bool) == 1);

template <PlainRecord T>
ByteView RawBytes(const T& record) {
    return {reinterpret_cast<const uint8_t*>(&record), sizeof(T)};
}

}  // namespace korvalen::sim

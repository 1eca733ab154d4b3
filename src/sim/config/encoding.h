#pragma once

#include "base/bit_stream.h"

// Whole records to and from bytes. Both directions throw std::out_of_range when the bytes run out.
namespace korvalen::sim {

// The record is taken by value because one Serialize serves both directions, and so cannot be const.
template <class Record>
Bytes Encode(Record record, size_t maxSize) {
    Bytes buffer(maxSize);
    BitStream stream = BitStream::Writing(buffer);
    stream.Serialize(record);
    return stream.ToBytes();
}

// Bytes after the record's last field are ignored.
template <class Record>
Record Decode(ByteView bytes) {
    Record record{};
    BitStream stream = BitStream::Reading(bytes);
    stream.Serialize(record);
    return record;
}

}  // namespace korvalen::sim

/*
 * Keeps a ring of frames made once, overwriting the slots in turn, and searches them all for the
 * newest that is not past a tick.
 */
#include "lockstep/runner/snapshot_buffer.h"

namespace korvalen::lockstep {

SnapshotBuffer::SnapshotBuffer(const FrameBase& first, size_t capacity) {
    for (size_t index = 0; index < capacity; ++index) _frames.push_back(first.Clone());
}

void SnapshotBuffer::Add(const FrameBase& frame) {
    _frames[_next]->Become(frame);
    _next = (_next + 1) % _frames.size();
}

const FrameBase* SnapshotBuffer::FindAtOrBefore(int32_t tick) const {
    const FrameBase* newest = nullptr;
    for (const std::unique_ptr<FrameBase>& frame : _frames) {
        // With 10 and 12 held, tick 11 gives 10 and tick 9 gives null.
        if (frame->Number() <= tick && (!newest || frame->Number() > newest->Number())) newest = frame.get();
    }
    return newest;
}

}  // namespace korvalen::lockstep

#pragma once

#include <memory>
#include <vector>

#include "lockstep/runner/frame_base.h"

namespace korvalen::lockstep {

// Copies of the last few frames that it was given. Allocates only when it is made.
class SnapshotBuffer {
public:
    // Starts out holding `first`. The capacity is at least 1.
    SnapshotBuffer(const FrameBase& first, size_t capacity);

    void Add(const FrameBase& frame);

    // The newest snapshot whose number is at most `tick`. It is overwritten in time.
    const FrameBase* FindAtOrBefore(int32_t tick) const;

private:
    std::vector<std::unique_ptr<FrameBase>> _frames;
    size_t _next = 0;
};

}  // namespace korvalen::lockstep

#include "sim/frame/frame_events.h"

#include "sim/frame/crc64.h"
#include "sim/plain_record.h"

namespace korvalen::sim {

lockstep::EventKey FrameEvents::KeyAt(size_t index) const {
    const AnyEvent& event = At(index);
    lockstep::EventKey key{.id = static_cast<int32_t>(event.index())};
    std::visit(
        [&key]<class Event>(const Event& fields) {
            key.isSynced = Event::kSynced;
            // Only a predicted event can come up twice, and so has to be recognised.
            if constexpr (!Event::kSynced) key.hash = Crc64(RawBytes(fields));
        },
        event);
    return key;
}

}  // namespace korvalen::sim

/*
 * Polls each seat for each tick, adds the player data that waits for it and verifies the tick at
 * once.
 */
#include "lockstep/runner/offline/local_driver.h"

#include <utility>

#include "lockstep/relay/messages.h"

namespace korvalen::lockstep {

LocalDriver::LocalDriver(Timeline& timeline, int seatCount) : OfflineDriver(timeline) {
    for (int seat = 0; seat < seatCount; ++seat) _seats.push_back(seat);
}

void LocalDriver::SendPlayerData(int localSeat, Bytes data) {
    constexpr int32_t kOnlyActor = 1;
    // A second call before the next tick replaces the first.
    _pendingData[localSeat] = WithActorNumber(std::move(data), kOnlyActor);
}

void LocalDriver::RunNextTick(Timeline& timeline) {
    // Emptied before the tick runs, so nothing is sent twice. The local array keeps the bytes
    // alive while Verify reads them through views.
    const std::array<Bytes, kMaxSeats> data = std::exchange(_pendingData, {});
    TickInputs inputs;
    for (const int seat : _seats) {
        inputs.seats[seat] = {timeline.Listener().PollInput(seat), InputFlags::None};
        inputs.playerData[seat] = data[seat];
    }
    timeline.Verify(inputs);
}

}  // namespace korvalen::lockstep

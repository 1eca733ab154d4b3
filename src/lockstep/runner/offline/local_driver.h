#pragma once

#include <array>
#include <vector>

#include "lockstep/runner/offline/offline_driver.h"

namespace korvalen::lockstep {

// A match on one device. Every seat is local and present.
class LocalDriver final : public OfflineDriver {
public:
    LocalDriver(Timeline& timeline, int seatCount);

    std::span<const int> LocalSeats() const override { return _seats; }
    void SendPlayerData(int localSeat, Bytes data) override;

private:
    void RunNextTick(Timeline& timeline) override;

    std::vector<int> _seats;
    std::array<Bytes, kMaxSeats> _pendingData;
};

}  // namespace korvalen::lockstep

#pragma once

#include "lockstep/runner/offline/offline_driver.h"

namespace korvalen::lockstep {

// Runs recorded inputs again, and waits at their end. No seat is local.
class ReplayDriver final : public OfflineDriver {
public:
    // Throws std::invalid_argument if the recording starts after the timeline's frame.
    ReplayDriver(Timeline& timeline, std::shared_ptr<const InputRecording> recording);

private:
    bool HasNextTick() const override { return Predicted().Number() < _recording->LastTick(); }
    void RunNextTick(Timeline& timeline) override;

    std::shared_ptr<const InputRecording> _recording;
    bool _hasStrayed = false;
};

}  // namespace korvalen::lockstep

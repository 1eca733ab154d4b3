#pragma once

#include <array>
#include <memory>

#include "lockstep/runner/timeline.h"

namespace korvalen::lockstep {

class InputOutbox;

// Runs ahead of the verified frame on the local player's inputs and a guess at the others': that they go on as they
// were last confirmed. When a guess turns out wrong it starts again from the verified frame.
class Predictor {
public:
    Predictor(Timeline& timeline, int seatCount, uint8_t heldButtons);

    // Takes note of the inputs with which the timeline has just verified a tick.
    void Confirm(const TickInputs& inputs);

    // Brings the prediction to `tick`, which is after the verified frame by kMaxPredictedTicks at most.
    void Run(int32_t tick, int localSeat, const InputOutbox& localInputs);

    const FrameBase& Predicted() const { return *_predicted; }
    const FrameBase& Previous() const { return *_previous; }

private:
    SeatInputs& GuessFor(int32_t tick) { return _guesses[static_cast<size_t>(tick) % _guesses.size()]; }

    Timeline& _timeline;
    uint8_t _heldButtons;
    std::unique_ptr<FrameBase> _predicted;
    std::unique_ptr<FrameBase> _previous;
    std::unique_ptr<FrameBase> _mispredicted;
    SeatInputs _standIns;
    std::array<SeatInputs, kMaxPredictedTicks + 1> _guesses;
    bool _isWrong = false;
};

}  // namespace korvalen::lockstep

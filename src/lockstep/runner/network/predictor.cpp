/*
 * Keeps a predicted frame ahead of the verified one, and redoes it only when a confirmed tick
 * differs from its guess. Confirm must follow each Verify directly, since it looks up the guess by
 * the verified frame's number; it also turns the confirmed inputs into the next guess. Run then
 * starts over if needed and goes on to the wanted tick.
 */
#include "lockstep/runner/network/predictor.h"

#include <algorithm>

#include "lockstep/runner/network/input_outbox.h"

namespace korvalen::lockstep {
namespace {

bool IsAbsent(const SeatInput& input) {
    return HasFlag(input.flags, InputFlags::PlayerNotPresent);
}

// Other flags do not count, so a guess marked Repeated matches fresh input with the same bytes.
bool PlaysTheSame(const SeatInput& left, const SeatInput& right) {
    return left.bytes == right.bytes && IsAbsent(left) == IsAbsent(right);
}

}  // namespace

Predictor::Predictor(Timeline& timeline, int seatCount, uint8_t heldButtons)
    : _timeline(timeline),
      _heldButtons(heldButtons),
      _predicted(timeline.Verified().Clone()),
      _previous(timeline.Verified().Clone()),
      _mispredicted(timeline.Verified().Clone()) {
    for (int seat = 0; seat < seatCount; ++seat) _standIns[seat].flags = InputFlags::Repeated;
}

void Predictor::Confirm(const TickInputs& inputs) {
    const int32_t tick = _timeline.Verified().Number();
    // Stays set until the next Run. Player data makes a tick wrong as well, because predictions
    // run without any.
    _isWrong = _isWrong || tick > _predicted->Number() ||
               !std::ranges::equal(inputs.seats, GuessFor(tick), PlaysTheSame) ||
               !std::ranges::all_of(inputs.playerData, &ByteView::empty);

    _standIns = inputs.seats;
    for (SeatInput& standIn : _standIns) {
        // A press must not repeat. With held buttons 0b01, a last byte of 0b11 is guessed to go on
        // as 0b01.
        standIn.bytes.back() &= _heldButtons;
        if (!IsAbsent(standIn)) standIn.flags = InputFlags::Repeated;
    }
}

void Predictor::Run(int32_t tick, int localSeat, const InputOutbox& localInputs) {
    const auto predictThrough = [&](int32_t last) {
        for (int32_t next = _predicted->Number() + 1; next <= last; ++next) {
            // A reference into the ring, so the local controls written below are also what Confirm
            // compares later.
            SeatInputs& guess = GuessFor(next) = _standIns;
            if (const auto controls = localInputs.Find(next))
                guess[localSeat] = {controls->ToBytes(), InputFlags::None};
            // Copied before the step, which leaves _previous exactly one tick behind `tick`.
            if (next == tick) _previous->Become(*_predicted);
            _timeline.Predict(*_predicted, {.seats = guess});
        }
    };

    if (_isWrong) {
        _isWrong = false;
        _mispredicted->Become(*_predicted);
        _predicted->Become(_timeline.Verified());
        // Goes back to the old tick first, so that the listener can compare two frames of the same
        // number.
        predictThrough(_mispredicted->Number());
        // When the verified frame has overtaken the prediction there is no tick to compare.
        if (_predicted->Number() == _mispredicted->Number())
            _timeline.Listener().OnCorrected(*_mispredicted, *_predicted);
    }
    predictThrough(tick);
}

}  // namespace korvalen::lockstep

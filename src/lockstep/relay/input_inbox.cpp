/*
 * Sorts reported sticks into a ring for ticks still to come and one standing entry for the past,
 * and queues presses apart. Take joins the two again when it settles a tick.
 */
#include "lockstep/relay/input_inbox.h"

namespace korvalen::lockstep {

bool InputInbox::Accept(const InputReport& report, int32_t openTick) {
    // With tick 100 open, 227 still fits; 228 would land in the slot of 100.
    if (report.newestTick >= openTick + kCapacity) return false;

    int32_t tick = report.newestTick;
    for (const Controls& controls : report.inputs) {
        if (tick >= openTick) {
            _early[tick % kCapacity] = {tick, controls};
        } else if (tick > _standing.tick) {
            _standing = {tick, controls};
        }
        --tick;
    }
    AcceptPresses(report.presses);

    if (report.inputs.empty() || report.newestTick <= _newestInputTick) return false;
    _newestInputTick = report.newestTick;
    return true;
}

SeatControls InputInbox::Take(int32_t tick) {
    const Entry& entry = _early[tick % kCapacity];
    const bool isOnTime = entry.tick == tick;
    if (isOnTime) _standing = entry;

    // Even an on-time input keeps just its held buttons; the others come from the queue, or they
    // would count twice.
    Controls controls = _standing.controls.Repeated(_heldButtons);
    controls.buttons |= TakePresses(tick);
    return {controls, isOnTime ? InputFlags::None : InputFlags::Repeated};
}

void InputInbox::AcceptPresses(const std::vector<Press>& presses) {
    for (const Press& press : presses) {
        // A press that finds the queue full is not acknowledged, so a later report can bring it
        // again.
        if (press.tick <= _newestPressTick || _presses.size() >= kCapacity) continue;
        _presses.push_back(press);
        _newestPressTick = press.tick;
    }
}

uint8_t InputInbox::TakePresses(int32_t tick) {
    uint8_t buttons = 0;
    // Two presses of one button would count as one, so the second waits for the next tick.
    while (!_presses.empty() && _presses.front().tick <= tick && (_presses.front().buttons & buttons) == 0) {
        buttons |= _presses.front().buttons;
        _presses.pop_front();
    }
    return buttons;
}

}  // namespace korvalen::lockstep

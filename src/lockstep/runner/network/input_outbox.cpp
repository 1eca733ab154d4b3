/*
 * Holds recent controls in a ring, where a later tick overwrites the slot it shares, and button
 * presses in a queue until they are acknowledged. WriteTo fills a report from both.
 */
#include "lockstep/runner/network/input_outbox.h"

#include <algorithm>

namespace korvalen::lockstep {

void InputOutbox::Add(int32_t tick, const Controls& controls) {
    _entries[static_cast<size_t>(tick) % _entries.size()] = {tick, controls};
    _newestTick = tick;

    // Only the buttons in _heldButtons are remembered as down, so another button counts as a new
    // press on every tick that has it set.
    const auto pressed = static_cast<uint8_t>(controls.buttons & ~_buttonsDown);
    if (pressed != 0) _presses.push_back({tick, pressed});
    _buttonsDown = controls.buttons & _heldButtons;
}

void InputOutbox::AcknowledgePresses(int32_t throughTick) {
    while (!_presses.empty() && _presses.front().tick <= throughTick) _presses.pop_front();
}

std::optional<Controls> InputOutbox::Find(int32_t tick) const {
    const Entry& entry = _entries[static_cast<size_t>(tick) % _entries.size()];
    if (entry.tick != tick) return std::nullopt;
    return entry.controls;
}

void InputOutbox::WriteTo(InputReport& report) {
    constexpr int32_t kRepeatedInputs = 2;

    report.newestTick = _newestTick;
    // With 10 sent and 12 the newest, this gives 9, so the report carries 12, 11, 10 and 9 if they
    // fit.
    const int32_t oldest = std::max(1, _sentThrough + 1 - kRepeatedInputs);
    for (int32_t tick = _newestTick; tick >= oldest && report.inputs.size() < InputReport::kMaxInputs; --tick) {
        const std::optional<Controls> controls = Find(tick);
        // Stopping at a gap keeps each input's position equal to its distance from newestTick.
        if (!controls) break;
        report.inputs.push_back(*controls);
    }
    _sentThrough = _newestTick;

    const auto pressCount = static_cast<ptrdiff_t>(std::min(_presses.size(), InputReport::kMaxPresses));
    report.presses.assign(_presses.begin(), _presses.begin() + pressCount);
}

}  // namespace korvalen::lockstep

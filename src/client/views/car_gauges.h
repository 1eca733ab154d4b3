#pragma once

namespace korvalen {

// The gauges of the local player's car; a service that the match's controls provide. Fills run from 0 to 1.
class CarGauges {
public:
    // The tween that pulses the dash button while a dash is ready.
    static constexpr const char* kDashReadyTween = "rage_mode";

    virtual void SetDashFill(float fill) = 0;
    virtual void SetNitroFill(float fill) = 0;

protected:
    ~CarGauges() = default;
};

}  // namespace korvalen

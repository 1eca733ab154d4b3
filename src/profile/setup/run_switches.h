#pragma once

namespace korvalen {

// How this run of the game differs from the usual one. The remote configuration sets the control variants.
struct RunSwitches {
    bool development = false;
    bool accelerationOnOFF = false;  // the stick's deflection sets the speed
    bool revertButtons = false;      // dash and nitro swap places
};

}  // namespace korvalen

#pragma once

#include "sim/frame/system_base.h"

namespace korvalen::sim::SystemSetup {

// The systems of a match, in tick order.
SystemList CreateSystems();

}  // namespace korvalen::sim::SystemSetup

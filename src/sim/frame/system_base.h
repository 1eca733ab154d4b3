#pragma once

#include <memory>
#include <vector>

namespace korvalen::sim {

class Frame;

// One step of a tick. A system remembers nothing, since all frames of a match share it, and it never calls another:
// it raises signals, and hears those whose interfaces it implements.
class SystemBase {
public:
    virtual ~SystemBase() = default;

    // When a match starts from its first tick: OnInit of every system, then OnEnabled of every system.
    virtual void OnInit(Frame& /*frame*/) {}
    virtual void OnEnabled(Frame& /*frame*/) {}

    virtual void Update(Frame& /*frame*/) {}
};

// In tick order. A system's position is its runtime index, and its bit in Globals::Systems.
using SystemList = std::vector<std::unique_ptr<SystemBase>>;

}  // namespace korvalen::sim

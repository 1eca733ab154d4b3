#pragma once

#include <map>

#include "engine/input/input_state.h"
#include "engine/ui/pointer_handler.h"

namespace korvalen::ui {

class UiSystem;

// Follows each finger from the handler that it went down on until it is lifted.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& system) : _system(system) {}

    void Route(const PointerEvent& event);
    void Route(const WheelEvent& event);

private:
    struct Touch {
        Handle<PointerHandler> handler;
        Vec2 position;
        bool isHeard;  // by the handler, which may be disabled or busy with another finger
        bool isDragging = false;
    };

    void Press(const PointerEvent& event);
    void Move(Touch& touch, Vec2 position);
    void BeginDrag(Touch& touch, Vec2 position);
    void Release(const Touch& touch, const PointerEvent& event);
    bool IsBusy(const PointerHandler& handler) const;

    UiSystem& _system;
    std::map<PointerId, Touch> _touches;
};

}  // namespace korvalen::ui

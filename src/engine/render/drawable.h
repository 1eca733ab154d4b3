#pragma once

#include "engine/scene/component.h"

namespace korvalen {

struct RenderQueue;

// Something in the world that is seen while it is enabled and its object is active.
class Drawable : public Component {
public:
    // Called only for frames that are drawn.
    virtual void Submit(RenderQueue& queue) = 0;
};

}  // namespace korvalen

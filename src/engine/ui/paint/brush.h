#pragma once

#include "engine/math/color.h"
#include "engine/ui/box.h"
#include "engine/ui/paint/triangle_batch.h"

namespace korvalen::ui {

// What a widget takes over from those around it when it is drawn.
struct Brush {
    Placement toScreen;
    Box clip;  // in pixels
    float alpha = 1;
    float grey = 0;     // 1 inside a disabled button
    float pressed = 0;  // 1 on a button that is held down; its children do not inherit this

    TriangleBatch::Vertex VertexAt(Vec2 point, Vec2 coordinates, const Color& color) const;
};

}  // namespace korvalen::ui

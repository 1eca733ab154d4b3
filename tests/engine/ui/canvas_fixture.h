#pragma once

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/test_screen.h"

namespace korvalen::ui {

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << box.min.x << ',' << box.min.y << " to " << box.max.x << ',' << box.max.y;
}

// A screen with one canvas, whose units are pixels.
struct CanvasFixture : testing::Test, TestScreen {
    SceneObject& canvas = scene.Root().AddChild("canvas").Add<Canvas>(Canvas::Scaling{{1280, 720}}).Object();

    static Rect& AddStretched(SceneObject& parent, std::string name = "") {
        return RectOf(parent.AddChild(std::move(name)));
    }

    // `frame` is measured from the parent's lower left corner.
    static Rect& AddRect(SceneObject& parent, const Box& frame, std::string name = "") {
        Rect& rect = AddStretched(parent, std::move(name));
        rect.anchorMax = Vec2(0);
        rect.SetSizeDelta(frame.Size());
        rect.SetAnchoredPosition(frame.Center());
        return rect;
    }
};

}  // namespace korvalen::ui

#pragma once

#include <functional>
#include <optional>

#include "engine/gpu/render_target.h"
#include "engine/gpu/triangle_buffer.h"

namespace korvalen {

class ShaderSet;

// Anti-aliasing as a filter over the finished picture, so that its cost does not grow with the scene.
class EdgeSmoother {
public:
    // Lets `draw` draw aside, and then covers the place that is being drawn to with the smoothed result.
    void Draw(PixelSize size, ShaderSet& shaders, const std::function<void()>& draw);

private:
    std::optional<RenderTarget> _target;
    std::optional<TriangleBuffer> _screen;
};

}  // namespace korvalen

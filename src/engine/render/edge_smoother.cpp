/*
 * Draws the picture into a texture of the same size, then filters it onto the target that was
 * bound before.
 */
#include "engine/render/edge_smoother.h"

#include "engine/gpu/draw_state.h"
#include "engine/math/vector.h"
#include "engine/render/shader_set.h"

namespace korvalen {

void EdgeSmoother::Draw(PixelSize size, ShaderSet& shaders, const std::function<void()>& draw) {
    {
        // Its scope ends before the filter draws, which must go to the earlier target.
        const TargetKeeper keeper;
        if (!_target || _target->Size() != size) _target.emplace(size);
        _target->Bind();
        draw();
    }

    if (!_screen) {
        _screen = TriangleBuffer(sizeof(Vec2), {{2, 0}}, TriangleBuffer::Usage::Static);
        // One oversized triangle covers the whole clip square from -1 to 1.
        _screen->Upload(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}}, std::array<uint32_t, 3>{0, 1, 2});
    }
    Apply({.blend = false});
    const ShaderProgram& program = shaders.ForEdgeSmoothing();
    program.Use();
    program.Set("texel", 1.0F / Vec2(size.width, size.height));
    _target->Picture().Bind();
    _screen->Draw();
}

}  // namespace korvalen

#pragma once

#include <vector>

#include "engine/render/render_queue.h"

namespace korvalen {

class ShaderProgram;
class ShaderSet;
struct Lighting;

// Draws the surfaces of one frame's queue that are in view, in an order that hides early and blends rightly.
class SurfacePass {
public:
    SurfacePass(const RenderQueue& queue, const Lighting& lighting, ShaderSet& shaders);

    void DrawSolid();
    void DrawSeeThrough();

private:
    struct Entry {
        const RenderQueue::Surface* surface;
        float distance;
    };

    void Draw(const RenderQueue::Surface& surface, bool blends);
    void Use(const ShaderProgram& program);

    const RenderQueue& _queue;
    const Lighting& _lighting;
    ShaderSet& _shaders;
    Mat4 _toClip;
    const ShaderProgram* _program = nullptr;
    std::vector<Entry> _solid;
    std::vector<Entry> _seeThrough;
};

}  // namespace korvalen

/*
 * Collects quads in shared vertex and index lists and starts a new run wherever the texture
 * changes. Flush uploads the lists once, draws the runs in order and clears them, but keeps the
 * buffer for next time.
 */
#include "engine/render/sprite_batch.h"

#include <glm/packing.hpp>

#include "engine/gpu/texture.h"
#include "engine/render/shader_set.h"

namespace korvalen {

// Glow lowers the alpha alone: red at an alpha of 0.5 packs as (0.5, 0, 0, 0.5) without glow and
// as (0.5, 0, 0, 0) with full glow.
uint32_t SpriteBatch::Pack(const Color& color, float glow) {
    return glm::packUnorm4x8(Vec4(color.r, color.g, color.b, 1 - glow) * color.a);
}

void SpriteBatch::AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture) {
    // Joining an earlier run would change the drawing order, so textures A, B, A make three runs.
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, _indices.size(), 0});
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
    _runs.back().indexCount += 6;
}

void SpriteBatch::AddSprite(Vec3 centre, Vec3 right, Vec3 up, uint32_t color, const Texture* texture) {
    AddQuad({{{centre - right - up, color, {0, 1}},
              {centre - right + up, color, {0, 0}},
              {centre + right + up, color, {1, 0}},
              {centre + right - up, color, {1, 1}}}},
            texture);
}

void SpriteBatch::Flush(ShaderSet& shaders, const Mat4& toClip) {
    if (_runs.empty()) return;
    // Made here rather than in a constructor, because a batch may be built before there is a
    // context.
    if (!_buffer) {
        _buffer = TriangleBuffer(sizeof(Vertex),
                                 {{3, offsetof(Vertex, position)},
                                  {4, offsetof(Vertex, color), VertexAttribute::Type::UnitByte},
                                  {2, offsetof(Vertex, uv)}},
                                 TriangleBuffer::Usage::Stream);
    }
    _buffer->Upload(_vertices, _indices);
    for (const Run& run : _runs) {
        const ShaderProgram& program = shaders.ForSprites(run.texture != nullptr);
        program.Use();
        program.Set("toClip", toClip);
        if (run.texture) run.texture->Bind();
        _buffer->Draw(run.firstIndex, run.indexCount);
    }
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace korvalen

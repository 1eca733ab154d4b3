#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gpu/triangle_buffer.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvalen {

class ShaderSet;
class Texture;

// One frame's unlit triangles, such as particles and shadows, drawn in their order with one call for each change of
// texture.
class SpriteBatch {
public:
    struct Vertex {
        Vec3 position;
        uint32_t color;  // from Pack
        Vec2 uv{0};
    };

    // `glow` runs from 0, for a colour that covers what is behind it, to 1, for one that only adds to it.
    static uint32_t Pack(const Color& color, float glow = 0);

    // The corners go round the quad. The texture may be missing, and otherwise lives until Flush.
    void AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture = nullptr);

    // The whole texture, reaching `right` and `up` from its centre.
    void AddSprite(Vec3 centre, Vec3 right, Vec3 up, uint32_t color, const Texture* texture);

    // Draws everything and empties the batch. Needs a context.
    void Flush(ShaderSet& shaders, const Mat4& toClip);

private:
    struct Run {
        const Texture* texture;
        size_t firstIndex, indexCount;
    };

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::optional<TriangleBuffer> _buffer;
};

}  // namespace korvalen

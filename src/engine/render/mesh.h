#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry/bounds.h"
#include "engine/geometry/geometry.h"
#include "engine/gpu/triangle_buffer.h"

namespace korvalen {

// Finished triangles, grouped by the number of their material. Unchanging, and shared by all who show it.
// It reaches the GPU when it is first drawn, so making one needs no context.
class Mesh {
public:
    explicit Mesh(const Geometry& geometry);

    const Bounds& LocalBounds() const { return _bounds; }
    size_t TriangleCount() const { return _indices.size() / 3; }
    bool Uses(size_t material) const { return material < _groups.size() && _groups[material].indexCount > 0; }

    // The corners of the triangles that have a material which is in use.
    std::vector<Vec3> Points(size_t material) const;

    void Draw(size_t material) const;

private:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        uint32_t tint;
    };
    struct Group {
        size_t firstIndex, indexCount;
    };

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Group> _groups;
    Bounds _bounds;
    mutable std::optional<TriangleBuffer> _buffer;
};

}  // namespace korvalen

/*
 * Turns loose triangles into one indexed vertex list, with a run of indices for each material
 * number. Equal corners within a material share a vertex. The CPU copy stays after the upload,
 * since Points reads it.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include <glm/packing.hpp>

namespace korvalen {

Mesh::Mesh(const Geometry& geometry) {
    int materialCount = 0;
    for (const Triangle& triangle : geometry.triangles) materialCount = std::max(materialCount, triangle.material + 1);

    // The map's keys are the bytes of the vertices, which therefore must not move.
    _vertices.reserve(geometry.triangles.size() * 3);
    // A number that no triangle uses still gets an empty group, so that a material's number
    // remains its index in `_groups`.
    for (int material = 0; material < materialCount; ++material) {
        const size_t firstIndex = _indices.size();
        std::unordered_map<std::string_view, uint32_t> known;
        for (const Triangle& triangle : geometry.triangles) {
            if (triangle.material != material) continue;
            for (const Corner& corner : triangle.corners) {
                _bounds.Include(corner.position);
                const Vec4 tint(corner.tint.r, corner.tint.g, corner.tint.b, corner.tint.a);
                _vertices.push_back({corner.position, corner.normal, corner.uv, glm::packUnorm4x8(tint)});
                // Corners are equal only if all their bytes are, so Vertex must not contain
                // padding, whose bytes could differ.
                const std::string_view bytes(reinterpret_cast<const char*>(&_vertices.back()), sizeof(Vertex));
                // The vertex is added first so that the key can point into the list, and is taken
                // off again if it was known. Two triangles that share an edge with equal corners
                // give 4 vertices and 6 indices.
                const auto [entry, isNew] = known.try_emplace(bytes, _vertices.size() - 1);
                if (!isNew) _vertices.pop_back();
                _indices.push_back(entry->second);
            }
        }
        _groups.push_back({firstIndex, _indices.size() - firstIndex});
    }
    // This may move the vertices, which is possible only now that the maps are gone.
    _vertices.shrink_to_fit();
}

// Corners shared by several triangles appear once for each. The number is not checked here; Uses
// tells whether it is valid.
std::vector<Vec3> Mesh::Points(size_t material) const {
    std::vector<Vec3> points;
    for (uint32_t index : std::span(_indices).subspan(_groups[material].firstIndex, _groups[material].indexCount)) {
        points.push_back(_vertices[index].position);
    }
    return points;
}

// The first call, for whichever material, uploads all groups at once; it needs a current graphics
// context.
void Mesh::Draw(size_t material) const {
    if (!_buffer) {
        _buffer = TriangleBuffer(sizeof(Vertex),
                                 {{3, offsetof(Vertex, position)},
                                  {3, offsetof(Vertex, normal)},
                                  {2, offsetof(Vertex, uv)},
                                  {4, offsetof(Vertex, tint), VertexAttribute::Type::UnitByte}},
                                 TriangleBuffer::Usage::Static);
        _buffer->Upload(_vertices, _indices);
    }
    _buffer->Draw(_groups[material].firstIndex, _groups[material].indexCount);
}

}  // namespace korvalen

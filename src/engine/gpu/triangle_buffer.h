#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/gpu/gpu_object.h"

namespace korvalen {

// One input of a vertex shader. Its place in the list of attributes is its location.
struct VertexAttribute {
    enum class Type { Float, UnitByte };  // a UnitByte's 0..255 arrives as 0..1

    int components;
    size_t offset;
    Type type = Type::Float;
};

// Indexed triangles on the GPU. Needs a context.
class TriangleBuffer {
public:
    enum class Usage { Static, Stream };

    TriangleBuffer(size_t vertexSize, std::initializer_list<VertexAttribute> attributes, Usage usage);

    // Replaces the content.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw() const { Draw(0, _indexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    GpuObject _layout{GpuObject::Kind::VertexArray};
    GpuObject _vertices{GpuObject::Kind::Buffer};
    GpuObject _indices{GpuObject::Kind::Buffer};
    Usage _usage;
    size_t _indexCount = 0;
};

}  // namespace korvalen

/*
 * Keeps vertices and indices in GL buffers and draws them as triangles. The constructor records
 * the vertex layout in a vertex array once, so drawing has nothing else to bind. Each upload
 * replaces both buffers whole and sets the count that a plain Draw uses.
 */
#include "engine/gpu/triangle_buffer.h"

#include <GLES3/gl3.h>

namespace korvalen {
namespace {

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): not a pointer to anything
}

}  // namespace

TriangleBuffer::TriangleBuffer(size_t vertexSize, std::initializer_list<VertexAttribute> attributes, Usage usage)
    : _usage(usage) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        const bool isByte = attribute.type == VertexAttribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // This ties the attribute to the buffer that is bound to GL_ARRAY_BUFFER at this moment.
        glVertexAttribPointer(location++, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

void TriangleBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    const GLenum usage = _usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(_layout.Name());
    // The vertex array remembers the index buffer but not this binding, so only this one is
    // renewed.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    _indexCount = indices.size();
}

void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout.Name());
    // The offset is in bytes: starting at index 6 skips 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

}  // namespace korvalen

#pragma once

#include <utility>

namespace korvalen {

// Owns the name of one OpenGL object. An empty one never touches the driver, so it needs no context.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GpuObject& operator=(GpuObject&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        return *this;
    }
    ~GpuObject();

    unsigned Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};

}  // namespace korvalen

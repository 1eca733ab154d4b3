/*
 * Makes and deletes a GL object with the calls that match its kind; the name 0 marks one that owns
 * nothing.
 */
#include "engine/gpu/gpu_object.h"

#include <GLES3/gl3.h>

namespace korvalen {

GpuObject::GpuObject(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GpuObject::~GpuObject() {
    // Default-made objects, and those whose name was moved into a new one, hold 0 and must not
    // call GL, as there may be no context.
    if (_name == 0) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

}  // namespace korvalen

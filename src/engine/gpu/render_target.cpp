/*
 * Draws into a texture and reads pixels back. The constructor joins colour and depth to a
 * framebuffer and leaves it bound, as do Bind and ReadPixels, so a caller that wants the former
 * target back holds a TargetKeeper around them. Reading turns GL's bottom-up rows into the
 * top-down rows of a Bitmap.
 */
#include "engine/gpu/render_target.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace korvalen {

RenderTarget::RenderTarget(PixelSize size) : _color(size, {.mipmaps = false}) {
    // A texture gets its GL object when it is first bound; without this the attachment below would
    // be given the name 0.
    _color.Bind();
    glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color._object.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("cannot make a render target");
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, Size().width, Size().height);
}

Bitmap RenderTarget::ReadPixels() const {
    Bind();
    return ReadBoundPixels(Size());
}

TargetKeeper::TargetKeeper() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
}

TargetKeeper::~TargetKeeper() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
}

Bitmap ReadBoundPixels(PixelSize size) {
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // Swaps rows from both ends inwards: of 5 rows, 0 and 4 trade places, then 1 and 3, and row 2
    // stays.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + size.width, &bitmap.At(0, bottom));
    }
    return bitmap;
}

}  // namespace korvalen

#pragma once

#include "engine/gpu/bitmap.h"
#include "engine/gpu/gpu_object.h"
#include "engine/gpu/texture.h"

namespace korvalen {

// A texture that is drawn into, with a depth buffer. Its first row is the picture's bottom. Needs a context.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);

    PixelSize Size() const { return _color.Size(); }
    const Texture& Picture() const { return _color; }

    // Makes the whole target the place that is drawn to.
    void Bind() const;

    Bitmap ReadPixels() const;

private:
    Texture _color;
    GpuObject _depth{GpuObject::Kind::Renderbuffer};
    GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
};

// When it ends, drawing goes back to the place where it went when this was made.
class TargetKeeper {
public:
    TargetKeeper();
    TargetKeeper(const TargetKeeper&) = delete;
    TargetKeeper& operator=(const TargetKeeper&) = delete;
    ~TargetKeeper();

private:
    int _framebuffer = 0;
    int _viewport[4] = {};
};

// The pixels of the place that is being drawn to.
Bitmap ReadBoundPixels(PixelSize size);

}  // namespace korvalen

#pragma once

#include "engine/gpu/bitmap.h"
#include "engine/gpu/gpu_object.h"

namespace korvalen {

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = false;
};

// A picture to draw with, alpha premultiplied; texture coordinate (0, 0) is the bitmap's top left corner.
// It reaches the GPU when it is first bound, so making and changing one needs no context.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});

    // Storage with no content yet, to be drawn into.
    Texture(PixelSize size, TextureOptions options);

    PixelSize Size() const { return _size; }

    // Replaces the pixels whose top left corner is (x, y).
    void Paste(Bitmap patch, int x, int y);

    void Bind(int unit = 0) const;

private:
    friend class RenderTarget;

    struct Patch {
        Bitmap bitmap;
        int x, y;
    };

    void Allocate() const;
    void UploadPatches() const;

    PixelSize _size;
    TextureOptions _options;
    mutable std::vector<Patch> _patches;
    mutable GpuObject _object;
};

}  // namespace korvalen

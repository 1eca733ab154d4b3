/*
 * Holds back a picture's pixels until there is a context to take them. Paste only queues patches;
 * Bind creates the storage on first use and sends what has queued up. Bind is const to its
 * callers, which is why the queue and the object are mutable.
 */
#include "engine/gpu/texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

namespace korvalen {

Texture::Texture(Bitmap bitmap, TextureOptions options) : Texture(bitmap.size, options) {
    Paste(std::move(bitmap), 0, 0);
}

Texture::Texture(PixelSize size, TextureOptions options) : _size(size), _options(options) {}

void Texture::Paste(Bitmap patch, int x, int y) {
    _patches.push_back({std::move(patch), x, y});
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (_object) {
        glBindTexture(GL_TEXTURE_2D, _object.Name());
    } else {
        Allocate();
    }
    if (!_patches.empty()) UploadPatches();
}

void Texture::Allocate() const {
    _object = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    // Storage cannot have a side of 0, so an empty picture gets one texel.
    const int width = std::max(_size.width, 1);
    const int height = std::max(_size.height, 1);
    // A full chain down to 1 by 1: for 300 by 200, bit_width(300) gives 9 levels.
    const int levels = _options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);

    // Blending two mip levels would double what a software rasteriser spends on each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::UploadPatches() const {
    // Taking the queue frees its pixels after the upload. Patches go in the order they were
    // pasted, so a later one wins where they overlap.
    for (const Patch& patch : std::exchange(_patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.bitmap.size.width, patch.bitmap.size.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.bitmap.pixels.data());
    }
    if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace korvalen

/*
 * Finds a texture by asset name, then by fit and options, and rasterises it on the first request.
 */
#include "engine/gpu/texture_cache.h"

#include "base/asset_store.h"

namespace korvalen {

const std::shared_ptr<Texture>& TextureCache::Get(std::string_view name, PixelSize fit, TextureOptions options) {
    auto variants = _textures.find(name);
    if (variants == _textures.end()) variants = _textures.try_emplace(std::string(name)).first;
    std::shared_ptr<Texture>& texture = variants->second[{fit, options.mipmaps, options.repeat}];
    // If this throws, the entry stays null and the next call tries again.
    if (!texture) texture = std::make_shared<Texture>(RasteriseSvg(_assets.ReadText(name), fit, name), options);
    return texture;
}

}  // namespace korvalen

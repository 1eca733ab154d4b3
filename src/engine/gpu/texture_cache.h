#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/texture.h"

namespace korvalen {

class AssetStore;

// The SVG assets as textures, each rasterised once for each size that is asked for. Needs no context.
class TextureCache {
public:
    explicit TextureCache(const AssetStore& assets) : _assets(assets) {}

    // The picture as large as fits into `fit`, keeping its proportions; an empty `fit` gives its own size.
    // Throws DataError when the asset is missing or is not SVG.
    const std::shared_ptr<Texture>& Get(std::string_view name, PixelSize fit = {}, TextureOptions options = {});

    // Forgets every texture, as is worth doing when the window has changed size. Those in use live on.
    void Clear() { _textures.clear(); }

private:
    struct Variant {
        PixelSize fit;
        bool mipmaps, repeat;

        auto operator<=>(const Variant&) const = default;
    };

    const AssetStore& _assets;
    std::map<std::string, std::map<Variant, std::shared_ptr<Texture>>, std::less<>> _textures;
};

}  // namespace korvalen

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gpu/texture.h"
#include "engine/text/text_style.h"
#include "engine/ui/box.h"

namespace korvalen {
class AssetStore;
class Fonts;
}  // namespace korvalen

namespace korvalen::ui {

// A part of a texture. `coordinates.min` belongs to the picture's lower left corner.
struct Sprite {
    const Texture* texture = nullptr;  // null when there is nothing to draw
    Box coordinates;
    Box pixels;  // its extent when drawn one to one; a glyph's is relative to the pen
};

// Glyphs and SVG pictures, rasterised at the sizes they are shown at and packed into shared pages, so that a whole
// screen is drawn from one texture. Sprites stay valid until the next Trim.
class Atlas {
public:
    Atlas(const AssetStore& assets, Fonts& fonts);

    // The size to rasterise at for something that shows this many pixels tall. Sizes go in steps, so that a growing
    // widget needs few of them, and small things are oversampled, so that they stay sharp between pixels.
    static int RasterSize(float pixels);

    const Sprite& Glyph(char32_t code, FontWeight weight, int size, int outline);

    // As large as fits. A picture that cannot be read is logged once, and is empty.
    Sprite Picture(std::string_view name, PixelSize fit);

    // A white texel of the page being filled, with which plain triangles join the batch of their neighbours.
    Sprite White() const;

    // Starts afresh if too much has piled up.
    void Trim();

private:
    struct Shelf {
        int y, height, used;
    };

    Sprite Pack(const Bitmap& bitmap);
    Sprite KeepApart(Bitmap bitmap);
    Shelf& ShelfFor(PixelSize size);
    void AddPage();

    const AssetStore& _assets;
    Fonts& _fonts;
    std::vector<std::unique_ptr<Texture>> _textures;
    size_t _texels = 0;
    Texture* _page = nullptr;
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, Sprite> _glyphs;
    std::map<std::string, std::map<PixelSize, Sprite>, std::less<>> _pictures;
};

}  // namespace korvalen::ui

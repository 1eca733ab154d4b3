/*
 * Turns glyphs and pictures into sprites and remembers them by size. Pack puts a bitmap on the
 * current page, on shelves of fixed height, while a large one gets a texture of its own. A full
 * page is followed by a new one and stays for the sprites already on it. Trim drops everything at
 * once, so whatever uses the sprites must be drawn by then.
 */
#include "engine/ui/paint/atlas.h"

#include <cmath>

#include "base/asset_store.h"
#include "base/log.h"
#include "engine/text/fonts.h"

namespace korvalen::ui {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPacked = 512;
constexpr int kShelfStep = 8;
constexpr int kWhiteSize = 4;
constexpr size_t kMostTexels = size_t{3} * kPageSize * kPageSize;
constexpr TextureOptions kUnfiltered{.mipmaps = false};

constexpr float kSmallestRaster = 8, kLargestRaster = 2048;
constexpr float kOversampledUpTo = 128;
constexpr float kOversampling = 1.35F;

// Filtering reads one texel beyond a sprite's edge, which must be clear.
Bitmap WithClearBorder(const Bitmap& bitmap) {
    Bitmap bordered({bitmap.size.width + 2, bitmap.size.height + 2});
    bordered.Paste(bitmap, 1, 1);
    return bordered;
}

// The coverage goes into every channel, which makes premultiplied white that a vertex colour can
// tint.
Bitmap InWhite(const GlyphBitmap& glyph) {
    Bitmap bitmap({glyph.width, glyph.height});
    std::ranges::transform(glyph.coverage, bitmap.pixels.begin(),
                           [](uint8_t ink) { return Pixel{ink, ink, ink, ink}; });
    return bitmap;
}

}  // namespace

Atlas::Atlas(const AssetStore& assets, Fonts& fonts) : _assets(assets), _fonts(fonts) {
    AddPage();
}

int Atlas::RasterSize(float pixels) {
    // Sizes step by the square root of 2: 20 pixels are oversampled to 27 and rounded up to 32,
    // while 200 are not oversampled and become 256.
    const float wanted = std::max(std::min(pixels * kOversampling, kOversampledUpTo), pixels);
    const float halfOctaves = std::ceil(2 * std::log2(std::clamp(wanted, kSmallestRaster, kLargestRaster)));
    return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

const Sprite& Atlas::Glyph(char32_t code, FontWeight weight, int size, int outline) {
    // The weight has the lowest bit and the outline the 15 above it; a larger value would run into
    // its neighbour's bits.
    const uint64_t key =
        uint64_t{code} << 32 | static_cast<uint32_t>(size << 16 | outline << 1 | static_cast<int>(weight));
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    const GlyphBitmap glyph = _fonts.Rasterize(code, weight, size, outline);
    // A glyph without ink stays cached with a null texture, so it is not rasterised again.
    if (glyph.coverage.empty()) return entry->second;
    entry->second = Pack(InWhite(glyph));
    entry->second.pixels = entry->second.pixels.Moved(Vec2(glyph.left, glyph.top - glyph.height));
    return entry->second;
}

Sprite Atlas::Picture(std::string_view name, PixelSize fit) {
    auto sizes = _pictures.find(name);
    if (sizes == _pictures.end()) sizes = _pictures.try_emplace(std::string(name)).first;
    const auto [entry, isNew] = sizes->second.try_emplace(fit);
    if (!isNew) return entry->second;
    try {
        entry->second = Pack(RasteriseSvg(_assets.ReadText(name), fit, name));
    } catch (const DataError& error) {
        // The failure stays cached as an empty sprite, and only the first size asked for is
        // reported.
        if (sizes->second.size() == 1) log::Error("{}", error.what());
    }
    return entry->second;
}

Sprite Atlas::White() const {
    const Vec2 middle(kWhiteSize * 0.5F / kPageSize);
    return {_page, {middle, middle}, {}};
}

void Atlas::Trim() {
    if (_texels <= kMostTexels) return;
    _glyphs.clear();
    _pictures.clear();
    _textures.clear();
    _texels = 0;
    AddPage();
}

Sprite Atlas::Pack(const Bitmap& bitmap) {
    if (std::max(bitmap.size.width, bitmap.size.height) > kLargestPacked) return KeepApart(bitmap);

    Bitmap bordered = WithClearBorder(bitmap);
    const Vec2 size(bordered.size.width, bordered.size.height);
    // This may start a new page, so it has to come before _page is used.
    Shelf& shelf = ShelfFor(bordered.size);
    const Vec2 corner(shelf.used, shelf.y);
    const int x = std::exchange(shelf.used, shelf.used + bordered.size.width);
    _page->Paste(std::move(bordered), x, shelf.y);

    // Half of the clear border is drawn too: a bitmap 10 wide spans -0.5 to 10.5, which matches
    // its 11 texels here. The y coordinates are swapped because texel rows count from the top.
    const Box texels{corner + Vec2(0.5F, size.y - 0.5F), corner + Vec2(size.x - 0.5F, 0.5F)};
    return {_page, {texels.min / Vec2(kPageSize), texels.max / Vec2(kPageSize)}, {Vec2(-0.5F), size - 1.5F}};
}

Sprite Atlas::KeepApart(Bitmap bitmap) {
    const Vec2 size(bitmap.size.width, bitmap.size.height);
    _texels += bitmap.pixels.size();
    _textures.push_back(std::make_unique<Texture>(std::move(bitmap), kUnfiltered));
    return {_textures.back().get(), {{0, 1}, {1, 0}}, {Vec2(0), size}};
}

Atlas::Shelf& Atlas::ShelfFor(PixelSize size) {
    // Heights are rounded up so that similar sprites share a shelf: 27 goes on one of 32.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + size.width <= kPageSize) return shelf;
    }
    if (_shelves.back().y + _shelves.back().height + height > kPageSize) AddPage();
    _shelves.push_back({_shelves.back().y + _shelves.back().height, height, 0});
    return _shelves.back();
}

void Atlas::AddPage() {
    _textures.push_back(std::make_unique<Texture>(PixelSize{kPageSize, kPageSize}, kUnfiltered));
    _texels += size_t{kPageSize} * kPageSize;
    _page = _textures.back().get();
    _page->Paste(Bitmap({kWhiteSize, kWhiteSize}, {255, 255, 255, 255}), 0, 0);
    // ShelfFor relies on there being a last shelf; this first one starts beside the white block.
    _shelves = {{0, kShelfStep, kWhiteSize}};
}

}  // namespace korvalen::ui

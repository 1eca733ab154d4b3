/*
 * Converts between the straight alpha of pictures outside and the premultiplied alpha that a
 * Bitmap holds, and copies and shrinks bitmaps in memory. RasteriseSvg multiplies alpha into the
 * colours as a picture comes in, and SavePng divides it out again on a copy. Halving and pasting
 * work on the premultiplied values as they are.
 */
#include "engine/gpu/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "base/data_node.h"
#include "base/files.h"

namespace korvalen {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: a channel of 3 at alpha 128 gives (384 + 127) / 255 = 2,
    // not 1.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straightened(Pixel pixel) {
    if (pixel.a == 0) return {};
    // A channel above its alpha would overflow the byte: 200 at alpha 100 gives 510, which is held
    // to 255.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // An empty bitmap has no first pixel for At to refer to.
    if (source.pixels.empty()) return;
    for (int row = 0; row < source.size.height; ++row)
        std::copy_n(&source.At(0, row), source.size.width, &At(x, y + row));
}

Bitmap Halved(const Bitmap& bitmap) {
    // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
    Bitmap half({bitmap.size.width / 2, bitmap.size.height / 2});
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const Pixel* upper = &bitmap.At(2 * x, 2 * y);
            const Pixel* lower = &bitmap.At(2 * x, 2 * y + 1);
            for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                half.At(x, y).*channel = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Bitmap RasteriseSvg(std::string_view svg, PixelSize fit, std::string_view source) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, fit.width, fit.height) : nullptr, SDL_FreeSurface);
    // The loader leaves the stream open, whether it succeeds or not.
    if (stream) SDL_RWclose(stream);
    if (!surface) throw DataError(fmt::format("{}: not an SVG picture ({})", source, SDL_GetError()));

    Bitmap bitmap({surface->w, surface->h});
    for (int row = 0; row < surface->h; ++row) {
        // Rows may be padded, so the pitch in bytes, not the width, leads to the next one.
        const auto* line =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + row * surface->pitch);
        std::transform(line, line + surface->w, &bitmap.At(0, row), Premultiplied);
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows these pixels without a copy, so they are declared first and outlive it.
    std::vector<Pixel> pixels(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, pixels.begin(), Straightened);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.size.width, bitmap.size.height, 32,
                                                             bitmap.size.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FileError(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace korvalen

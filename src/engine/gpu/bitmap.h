#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

struct PixelSize {
    int width = 0;
    int height = 0;

    float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    auto operator<=>(const PixelSize&) const = default;
};

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory: rows from the top, alpha premultiplied.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(PixelSize extent, Pixel fill = {})
        : size(extent), pixels(static_cast<size_t>(extent.width) * extent.height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }

    // Copies `source` so that its top left corner lies at (x, y). It must fit.
    void Paste(const Bitmap& source, int x, int y);
};

// Half as wide and high, each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);

// Draws an SVG document as large as fits into `fit`, keeping its proportions; an empty `fit` gives its own size.
// Throws DataError, which names `source`, when the text is not SVG.
Bitmap RasteriseSvg(std::string_view svg, PixelSize fit, std::string_view source);

// Throws FileError.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace korvalen

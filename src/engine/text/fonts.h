#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/text_style.h"

namespace korvalen {

class AssetStore;

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the first column
    int top = 0;   // from the baseline up to the first row
    std::vector<uint8_t> coverage;
};

// The typefaces that fonts.json lists for each weight. A character comes from the first of them that has it.
// Measuring needs no window. Main thread only.
class Fonts {
public:
    // Throws DataError when the first typeface of a weight is not installed.
    explicit Fonts(const AssetStore& assets);
    ~Fonts();

    // How far the pen moves, as a fraction of the size.
    float Advance(char32_t code, FontWeight weight);

    // The glyph at a size in pixels; with an outline, the stroke that reaches that many pixels beyond its edge.
    GlyphBitmap Rasterize(char32_t code, FontWeight weight, int size, int outline);

private:
    class Face;
    struct Glyph {
        Face* face;
        float advance;
    };
    struct Family {
        std::vector<std::unique_ptr<Face>> faces;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    const Glyph& Find(char32_t code, FontWeight weight);

    std::array<Family, 2> _families;
};

}  // namespace korvalen

/*
 * Loads the installed typefaces listed for each weight, then answers how far a character moves the
 * pen and which pixels it covers. Both questions go through one lookup that settles on a face for
 * the character and remembers it with its advance, so the faces are searched once per character
 * and weight. Bitmaps are not remembered; each request renders again. A face carries its current
 * size and outline from call to call, so measuring and rasterizing each set what they need first.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <SDL_ttf.h>

#include "base/asset_store.h"
#include "base/files.h"
#include "base/log.h"

namespace korvalen {
namespace {

// Metrics come in whole pixels, so they are taken at a size where that does not matter.
constexpr int kMeasuringSize = 512;

// The added folders end in a colon, so the loop finds a separator after the last one too. With the
// variable unset the list starts with an empty piece, which gives a relative path and is skipped.
std::optional<Path> FindInstalledFont(const std::string& name) {
    const char* const configured = std::getenv("XDG_DATA_DIRS");
    const std::string folders = std::string(configured ? configured : "") + ":/usr/local/share:/usr/share:";
    for (size_t start = 0, end = 0; (end = folders.find(':', start)) != std::string::npos; start = end + 1) {
        Path path = Path(folders.substr(start, end - start)) / "fonts" / name;
        // With an error code to fill, a folder that cannot be read counts as not having the font
        // instead of throwing.
        std::error_code ignored;
        if (path.is_absolute() && std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

// Keeps the part of a rendered line that holds ink. The pen stood at (penX, baseline).
GlyphBitmap CropToInk(const SDL_Surface& surface, int penX, int baseline) {
    // Rows are pitch bytes apart, which may be more than four times the width. Blended rendering
    // gives 32-bit ARGB pixels, so the top byte is the alpha.
    const auto coverageAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out, so the first pixel with ink sets all four. Right and bottom are
    // one past the ink.
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Right is still 0 only if no pixel had ink, as for a space.
    if (right == 0) return {};

    // With ink in columns 5 to 14 and rows 8 to 19, the pen at column 3 and the baseline at row
    // 18, this gives 10 by 12 pixels, left 2 and top 10.
    GlyphBitmap bitmap{right - left, bottom - top, left - penX, baseline - top, {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) bitmap.coverage.push_back(coverageAt(x, y));
    }
    return bitmap;
}

}  // namespace

class Fonts::Face {
public:
    // TTF_Init counts its calls, so each face pairs its own with the TTF_Quit in the destructor.
    // Hinting would fit the outlines to the pixels of one size, but the advance measured at one
    // size is used for them all.
    explicit Face(const Path& path) {
        TTF_Init();
        _font = TTF_OpenFont(path.c_str(), kMeasuringSize);
        if (_font) TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    bool IsOpen() const { return _font != nullptr; }
    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(_font, code) != 0; }

    // An advance of 256 pixels at the measuring size of 512 gives 0.5, so at size 48 the pen moves
    // 24.
    float Advance(char32_t code) {
        Select(kMeasuringSize, 0);
        int advance = 0;
        TTF_GlyphMetrics32(_font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    GlyphBitmap Rasterize(char32_t code, int size, int outline) {
        // The rendered line grows to hold a glyph that reaches left of the pen or above the ascent.
        Select(size, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(_font, code, &left, nullptr, nullptr, &top, nullptr);
        const int penX = std::max(0, -left) + outline;
        const int baseline = std::max(TTF_FontAscent(_font), top) + outline;

        // The metrics above are read without an outline, which is then added by hand to the pen
        // and the baseline; the stroke may be switched on only after that.
        Select(size, outline);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Blended(_font, code, {255, 255, 255, 255}), SDL_FreeSurface);
        return line ? CropToInk(*line, penX, baseline) : GlyphBitmap{};
    }

private:
    // SDL_ttf drops its cached glyphs when the size or outline changes, so neither is set again to
    // the value it has.
    void Select(int size, int outline) {
        if (size != _size) TTF_SetFontSize(_font, _size = size);
        if (outline != TTF_GetFontOutline(_font)) TTF_SetFontOutline(_font, outline);
    }

    TTF_Font* _font = nullptr;
    int _size = kMeasuringSize;
};

Fonts::Fonts(const AssetStore& assets) {
    const DataNode list = assets.ReadData("fonts.json");
    for (const auto& [key, weight] : {std::pair("bold", FontWeight::Bold), std::pair("black", FontWeight::Black)}) {
        auto& faces = _families[static_cast<size_t>(weight)].faces;
        for (const DataNode& entry : list[key].Elements()) {
            const std::optional<Path> path = FindInstalledFont(entry.AsString());
            if (auto face = path ? std::make_unique<Face>(*path) : nullptr; face && face->IsOpen()) {
                faces.push_back(std::move(face));
            } else {
                // The list of faces is empty only until one opens. A missing first font therefore
                // throws here, and a missing later one goes on to the warning.
                entry.Require(!faces.empty(), "the font \"" + entry.AsString() + "\" is not installed");
                log::Warning("The fallback font {} is not installed", entry.AsString());
            }
        }
        // An empty list never enters the loop, and Find relies on there being a first face.
        list[key].Require(!faces.empty(), "needs at least one font");
    }
}

// Defined here because deleting the faces needs the complete Face type.
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code, FontWeight weight) {
    return Find(code, weight).advance;
}

GlyphBitmap Fonts::Rasterize(char32_t code, FontWeight weight, int size, int outline) {
    return Find(code, weight).face->Rasterize(code, size, outline);
}

// A character that no face has is remembered with the first face. The returned reference and the
// face pointer stay valid as the map grows, since its elements do not move and the faces are fixed
// after construction.
const Fonts::Glyph& Fonts::Find(char32_t code, FontWeight weight) {
    Family& family = _families[static_cast<size_t>(weight)];
    if (const auto known = family.glyphs.find(code); known != family.glyphs.end()) return known->second;

    const auto provider = std::ranges::find_if(family.faces, [&](const auto& face) { return face->Has(code); });
    Face& face = provider == family.faces.end() ? *family.faces.front() : **provider;
    return family.glyphs[code] = {&face, face.Advance(code)};
}

}  // namespace korvalen

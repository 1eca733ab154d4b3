#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gpu/bitmap.h"
#include "engine/ui/box.h"

namespace korvalen {
class Texture;
}

namespace korvalen::ui {

// A frame's flat triangles, in pixels, drawn in their order with as few calls as their materials allow.
class TriangleBatch {
public:
    struct Vertex {
        Vec2 position;
        Vec2 coordinates;
        Pixel color;  // premultiplied
        float grey;   // from 0 for the texture's own colours to 1 for none
    };

    struct Material {
        const Texture* texture = nullptr;  // null for plain colour
        Box clip;
        bool blends = true;

        bool operator==(const Material&) const = default;
    };

    TriangleBatch();
    ~TriangleBatch();

    // Holds for the triangles that follow.
    void Use(const Material& material);

    uint32_t Add(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        _indices.insert(_indices.end(), {a, b, c, a, c, d});
    }

    // Draws everything to the bound target, and empties the batch. Needs a context.
    void Flush(Vec2 screenSize);

private:
    struct Gpu;
    struct Run {
        Material material;
        size_t firstIndex;
    };

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::unique_ptr<Gpu> _gpu;
};

}  // namespace korvalen::ui

#pragma once

#include <vector>

#include "engine/camera/view.h"
#include "engine/render/sprite_batch.h"

namespace korvalen {

class Fonts;
class Mesh;
class TextureCache;
struct Material;

// What the drawables of one frame hand to the renderer. It points into them until the frame is drawn.
struct RenderQueue {
    // The triangles of a mesh that have one of its materials.
    struct Surface {
        const Mesh* mesh;
        size_t slot;
        const Material* material;
        const Mat4* toWorld;
        float opacity;
    };

    TextureCache& textures;
    Fonts& fonts;
    View view;

    std::vector<Surface> surfaces;
    SpriteBatch onGround;  // over solid surfaces, under see-through ones
    SpriteBatch inAir;     // over both, where it is in front of the solid ones
    SpriteBatch onTop;     // over everything
};

}  // namespace korvalen

#pragma once

#include <memory>

#include "engine/gpu/bitmap.h"
#include "engine/math/vector.h"

namespace korvalen {

class AssetStore;
class Fonts;
class Scene;
class SceneObject;
struct Lighting;

// Draws the three-dimensional side of a scene. Making one needs no context; using one does.
class Renderer {
public:
    // The Euler angles of a camera that sees a model's front and one side from a little above.
    static inline const Vec3 kThreeQuarterView{18, 220, 0};

    Renderer(const AssetStore& assets, Fonts& fonts);
    ~Renderer();

    // Covers the place that is being drawn to, whose size this is, with what the scene's current Camera sees in the
    // light of its current Environment. Without a camera there is only the sky or the backdrop.
    void Draw(Scene& scene, PixelSize size);

    // A picture of the meshes at and below an object, which may itself be inactive. They fill it, in studio light and
    // on a clear background. It takes some milliseconds, so keep the result.
    Bitmap Photograph(const SceneObject& subject, PixelSize size, Vec3 cameraAngles = kThreeQuarterView);

private:
    struct Parts;

    void DrawQueue(const Lighting& lighting, bool withBackground);

    std::unique_ptr<Parts> _parts;
};

}  // namespace korvalen

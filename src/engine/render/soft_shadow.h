#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/render/drawable.h"

namespace korvalen {

// A blurred patch on the ground straight below its object, which tells where the object would land. It is an oblong
// that turns with the object, or round when its sides are equal, and grows fainter and softer with height.
class SoftShadow final : public Drawable {
public:
    explicit SoftShadow(Vec2 widthAndLength) : size(widthAndLength) {}

    Vec2 size;
    float darkness = 0.5F;

    // The height of the ground in the world. Without one, the object itself stands on the ground, as on a shelf.
    std::optional<float> groundHeight = 0;

    void Submit(RenderQueue& queue) override;
};

}  // namespace korvalen

#include "engine/ui/paint/shape.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace korvalen::ui {

Color Shade(const Color& color, float amount) {
    // Colours keep their richness both ways: navy lightens to blue and not to slate, and yellow deepens to orange and
    // not to olive, because weak channels fall faster than strong ones.
    const auto shade = [amount](float channel) {
        if (amount >= 0) return Lerp(std::min(channel * (1 + amount), 1.0F), 1.0F, 2.5F * amount * amount);
        return std::pow(channel, 1 - 2.2F * amount) * (1 + 0.3F * amount);
    };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

}  // namespace korvalen::ui

#include "engine/ui/paint/shape.h"

#include <cmath>

namespace korvalen::ui {

Color Shade(const Color& color, float amount) {
    // Weak channels fall faster than strong ones, so that yellow deepens to orange and not to olive.
    const auto shade = [amount](float channel) {
        if (amount >= 0) return channel + (1 - channel) * amount;
        return std::pow(channel, 1 - 1.6F * amount) * (1 + 0.45F * amount);
    };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

}  // namespace korvalen::ui

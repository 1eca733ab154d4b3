#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace korvalen::ui {
class Image;
}

namespace korvalen::kit {

// Makes an image show a model asset, in three-quarter view unless the camera's angles say otherwise, for a card. Each
// model is photographed once for the run from each side. In a scene without a renderer the image shows nothing. A
// poster needs an enlargement to stay sharp.
void ShowModelPortrait(ui::Image& image, const std::string& modelAsset, int enlargement = 1,
                       Vec3 cameraAngles = Renderer::kThreeQuarterView);

}  // namespace korvalen::kit

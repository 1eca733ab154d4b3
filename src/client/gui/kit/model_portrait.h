#pragma once

#include <string>

namespace korvalen::ui {
class Image;
}

namespace korvalen::kit {

// Makes an image show a model asset in three-quarter view, for a card. Each model is photographed once for the run.
// In a scene without a renderer the image shows nothing. A poster needs an enlargement to stay sharp.
void ShowModelPortrait(ui::Image& image, const std::string& modelAsset, int enlargement = 1);

}  // namespace korvalen::kit

#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace korvalen {

class AssetStore;

// The emotes' authored pictures, each set with one per emote id, and the curve along which a received emote pops in.
struct EmotePictures {
    std::vector<std::string> emojiSprites;      // the panel's buttons
    std::vector<std::string> emojiBlueSprites;  // a received emote, in the blue team's badge
    std::vector<std::string> emojiRedSprites;   // and in the red team's
    EaseCurve emojiAnimCurve;

    static EmotePictures Load(const AssetStore& assets);
};

}  // namespace korvalen

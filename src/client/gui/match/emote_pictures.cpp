/*
 * Reads the three sets of emote pictures and the pop-in curve from one data file.
 */
#include "client/gui/match/emote_pictures.h"

#include "base/asset_store.h"
#include "client/match/emote_data.h"

namespace korvalen {

EmotePictures EmotePictures::Load(const AssetStore& assets) {
    const DataNode node = assets.ReadData("emotes/emotes.json");
    EmotePictures pictures;
    for (const auto& [key, set] : {std::pair{"emojiSprites", &pictures.emojiSprites},
                                   {"emojiBlueSprites", &pictures.emojiBlueSprites},
                                   {"emojiRedSprites", &pictures.emojiRedSprites}}) {
        // Pictures are appended in file order, so the place of a picture in its set is the id that
        // is sent and looked up.
        for (const DataNode& picture : node[key].Elements(EmoteData::kPictureCount)) set->push_back(picture.AsString());
    }
    node.Get("emojiAnimCurve", pictures.emojiAnimCurve);
    return pictures;
}

}  // namespace korvalen

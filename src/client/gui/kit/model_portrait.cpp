/*
 * Photographs models so that cards can show them as flat pictures. Each scene has one album, made
 * on first use and found again as a service; a request with a known key takes its texture from
 * there. A model is spawned just for its photograph and destroyed right after.
 */
#include "client/gui/kit/model_portrait.h"

#include <map>
#include <tuple>

#include "engine/gpu/texture.h"
#include "engine/model/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/image.h"

namespace korvalen::kit {
namespace {

constexpr PixelSize kPortraitSize{512, 400};

struct Album final : Component {
    std::map<std::tuple<std::string, int, float, float>, std::shared_ptr<const Texture>> portraits;
};

Album& AlbumOf(Scene& scene) {
    if (Album* album = scene.Services().Find<Album>()) return *album;
    Album& album = scene.Root().AddChild("portraits").Add<Album>();
    // Inactive, so that a model spawned under it does not appear in the scene itself.
    album.Object().SetActive(false);
    scene.Services().Provide<Album>(album);
    return album;
}

}  // namespace

void ShowModelPortrait(ui::Image& image, const std::string& modelAsset, int enlargement, Vec3 cameraAngles) {
    Renderer* renderer = image.GetScene().Services().Find<Renderer>();
    Album& album = AlbumOf(image.GetScene());
    // A new key adds an empty entry. Without a renderer it stays empty, so a later call can still
    // fill it.
    std::shared_ptr<const Texture>& portrait =
        album.portraits[{modelAsset, enlargement, cameraAngles.x, cameraAngles.y}];
    if (!portrait && renderer) {
        SceneObject& model = SpawnModel(modelAsset, album.Object());
        // An enlargement of 2 gives 1024 by 800 pixels.
        const PixelSize size{kPortraitSize.width * enlargement, kPortraitSize.height * enlargement};
        portrait = std::make_shared<Texture>(renderer->Photograph(model, size, cameraAngles));
        model.Destroy();
    }
    image.SetTexture(portrait);
}

}  // namespace korvalen::kit

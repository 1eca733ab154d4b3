#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "platform/adverts/house_advert.h"

namespace korvalen {

// Puts house adverts in front of every screen of the game, on canvases of their own.
class AdvertOverlay final : public Component, public AdvertScreens {
public:
    explicit AdvertOverlay(const ui::Canvas::Scaling& scaling) : _scaling(scaling) {}

    void ShowFullScreen(Showing showing) override;
    void ShowBanner(const HouseAdvert& advert) override;
    void HideBanner() override;

private:
    SceneObject& AddCanvas(std::string name, int sortOrder, const std::function<void(SceneObject&)>& build);

    ui::Canvas::Scaling _scaling;
    Handle<SceneObject> _banner;
};

}  // namespace korvalen

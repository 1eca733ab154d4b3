#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"
#include "platform/adverts/house_advert.h"

namespace korvalen {

// One showing of an interstitial or a rewarded advert, with its countdown; closing it destroys its object. A rewarded
// one can be closed at any time, at the cost of the reward, and an interstitial only after the countdown.
class FullScreenAdvert final : public Component {
public:
    explicit FullScreenAdvert(AdvertScreens::Showing showing)
        : _showing(std::move(showing)), _secondsLeft(_showing.seconds) {}

    void BuildLayout(bool isPortrait);

private:
    void BuildPoster(SceneObject& backdrop, bool isPortrait);
    void BuildCountdown(SceneObject& backdrop);

    void Start() override { ShowCountdown(); }
    void Update() override;
    void ShowCountdown();
    void Finish();
    void Close();

    AdvertScreens::Showing _showing;
    float _secondsLeft;

    Handle<SceneObject> _countdown;
    Handle<ui::Text> _countdownText;
    Handle<ui::Image> _countdownRing;
    Handle<SceneObject> _closeButton;
    Handle<SceneObject> _continueButton;
};

}  // namespace korvalen

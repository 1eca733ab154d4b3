#include "client/gui/adverts/full_screen_advert.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen {

void FullScreenAdvert::Update() {
    // The time that the game spends in the background arrives as one long frame, and was not spent watching.
    _secondsLeft -= std::min(Time().unscaledDeltaTime, Scene::kMaxDeltaTime);
    if (_secondsLeft <= 0) return Finish();
    ShowCountdown();
}

void FullScreenAdvert::ShowCountdown() {
    _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    _countdownRing->SetFillAmount(_secondsLeft / _showing.seconds);
}

void FullScreenAdvert::Finish() {
    SetEnabled(false);
    _countdown->SetActive(false);
    _closeButton->SetActive(true);
    _continueButton->SetActive(true);
    if (_showing.isRewarded) _showing.onRewardEarned();
}

void FullScreenAdvert::Close() {
    _showing.onClosed();
    Object().Destroy();
}

}  // namespace korvalen

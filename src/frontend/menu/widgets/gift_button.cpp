/*
 * Builds the panel that offers a rewarded video, with a button for coins and one for gems, and
 * registers it as the scene's GiftOffer. One paused tween, found by its id, does all the sliding:
 * showing rewinds it and may restart it, closing rewinds it.
 */
#include "frontend/menu/widgets/gift_button.h"

#include "client/gui/kit/kit.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "platform/rooms/room_network.h"
#include "services/ads/ads_manager.h"

namespace korvalen {

using namespace kit;

GiftButton& GiftButton::Build(SceneObject& parent) {
    constexpr float kWidth = 520;
    // The parent is inset from the screen by the margin, so the panel has to clear its own width
    // and that margin, with 10 to spare.
    constexpr float kOffScreen = kWidth + theme::kMargin + 10;
    const Widget panel = Row(Panel(parent, "giftButton").At(kTopRight, {kOffScreen, -10}).Size(kWidth, 170).Hidden(),
                             {.spacing = 18, .padding = {0, 0, 0, 10}});
    Heading(Icon(panel, "video").Size(130), "", "FREE", {38}).AlongBottom(44, -8);
    for (const char* reward : {AdsManager::kCoinReward, AdsManager::kGemReward}) {
        Button(panel, std::string(reward) + "Gift_Button", {.icon = reward}, [reward] {
            AdsManager::Instance()->ShowRewarded(reward);
        }).Size(140, 124);
    }
    // Kept after it completes, so that it can be rewound and played again for later offers.
    tween::MoveLocalX(panel, -kOffScreen, 0.5F)
        .SetEase(Ease::OutBack)
        .SetDelay(1)
        .SetId(kSlideTween)
        .KeepWhenComplete()
        .Pause();

    GiftButton& gift = *panel.With<GiftButton>();
    parent.GetScene().Services().Provide<GiftOffer>(gift);
    return gift;
}

// Rewinding first puts the panel back at its starting place. In about half of the calls it is then
// active but stays out of sight.
void GiftButton::ShowGiftButton() {
    CloseGiftButton();
    Object().SetActive(true);
    if (GetScene().GetRandom().Chance(0.5F)) GetScene().GetTweens().Restart(kSlideTween);
}

void GiftButton::CloseGiftButton() {
    GetScene().GetTweens().Rewind(kSlideTween);
}

void GiftButton::HideGiftButton() {
    Object().SetActive(false);
}

bool GiftButton::IsLocalPlayerReady() const {
    return GetReadyFlag(GetScene().Services().Get<RoomNetwork>().LocalPlayer());
}

}  // namespace korvalen

#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "services/menus/menu_hooks.h"

namespace korvalen {

// The offer of coins or gems for watching a video. It waits beyond the screen's right edge, and slides in every second
// time, by chance, that it is shown. It provides the GiftOffer service.
class GiftButton final : public Component, public GiftOffer {
public:
    static constexpr const char* kSlideTween = "show_gift";

    static GiftButton& Build(SceneObject& parent);

    void ShowGiftButton() override;
    void CloseGiftButton() override;
    void HideGiftButton() override;
    bool IsLocalPlayerReady() const override;
    void OnRewardGranted() override { onRewardGranted.Raise(); }

    Event<> onRewardGranted;
};

}  // namespace korvalen

/*
 * Shows a short message on a plate that moves in, waits, fades and is destroyed.
 */
#include "frontend/menu/widgets/menu_notification_message.h"

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"

namespace korvalen {

using namespace kit;

void MenuNotificationMessage::ShowMessage(SceneObject& parent, std::string message) {
    constexpr float kReadingSeconds = 2.4F;
    // Removed at once, without its fade, so that two messages do not overlap.
    if (auto* last = parent.GetInChildren<MenuNotificationMessage>()) last->DestroySelf();

    const Widget plate = Patch(parent, "notificationMessage", theme::kInk,
                               {.radius = ui::kFullyRound, .outline = 6, .outlineColor = theme::kMain});
    // The plate is as wide as its message needs, and a layout on the parent does not move it.
    Row(plate.At(kTop, {0, -260}).Height(140).FitWidth().IgnoreLayout(), {.padding = {70, 0, 70, 0}});
    Heading(plate, "messageText", std::move(message), {theme::kBodyText}).FitWidth();

    ui::CanvasGroup& group = *plate.With<ui::CanvasGroup>();
    MenuNotificationMessage& toast = *plate.With<MenuNotificationMessage>();
    // Lasts 0.3 + 2.4 + 0.3 = 3 seconds. Unscaled, so a slowed or stopped game time does not hold
    // it up. The group fades plate and text as one.
    parent.GetScene()
        .GetTweens()
        .NewSequence(toast)
        .Append(tween::MoveLocalY(plate, 70, 0.3F).SetEase(Ease::OutBack))
        .AppendInterval(kReadingSeconds)
        .Append(tween::Fade(group, 0, 0.3F))
        .SetUnscaled()
        .OnComplete([&toast] { toast.DestroySelf(); });
}

void MenuNotificationMessage::DestroySelf() {
    Object().Destroy();
}

}  // namespace korvalen

/*
 * Puts a badge on a button and keeps its text, hidden until Show is given a count above zero: 3
 * shows "3", and 0 hides it again.
 */
#include "frontend/menu/widgets/notification_bubble.h"

#include "client/gui/kit/kit.h"

namespace korvalen {

NotificationBubble& NotificationBubble::Build(SceneObject& button, std::string name) {
    const kit::Widget badge = kit::Badge(button, std::move(name)).Hidden();
    NotificationBubble& bubble = *badge.With<NotificationBubble>();
    bubble._count = badge;
    return bubble;
}

void NotificationBubble::Show(int count) {
    _count->SetText(std::to_string(count));
    Object().SetActive(count > 0);
}

}  // namespace korvalen

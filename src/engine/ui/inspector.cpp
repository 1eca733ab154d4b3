/*
 * Reports what a user could read or tap, judged from the display list that the UI system's Survey
 * returns for each query. Shows decides whether an item is hidden, and AimAt looks for a point
 * where a press would reach it. Both compare item addresses, which works because the items sit in
 * one vector from back to front.
 */
#include "engine/ui/inspector.h"

#include <functional>

#include "engine/ui/display_list.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::ui {
namespace {

// The middle of a widget may belong to another one inside it, so a tap tries elsewhere too.
constexpr Vec2 kAims[] = {{0.5F, 0.5F}, {0.15F, 0.5F}, {0.85F, 0.5F}, {0.5F, 0.9F}, {0.5F, 0.1F}, {0.03F, 0.5F}};

bool Shows(const DisplayList& list, const DisplayItem& item) {
    const Box bounds = item.VisibleBounds();
    if (bounds.IsEmpty()) return false;
    const DisplayItem* cover = list.CoverOf(bounds);
    // A cover at or behind the item hides nothing, and neither does one that is part of the item's
    // own object, such as a background below it in the tree.
    return !cover || cover <= &item || cover->Object().IsWithin(item.Object());
}

std::string TextOf(const DisplayItem& item) {
    const Text* text = item.Object().Get<Text>();
    return text && text->IsEnabled() && text->Alpha() > 0 ? text->PlainText() : "";
}

TapTarget AimAt(const DisplayList& list, const DisplayItem& item, Vec2 point) {
    const SceneObject& object = item.Object();
    const DisplayItem* hit = list.ItemAt(point);
    const PointerHandler* receiver = hit ? PointerHandler::Of(hit->Object()) : nullptr;

    const bool isInside = hit && hit->Object().IsWithin(object);
    // The hit counts as the item's own when both resolve to the same handler, or when it lies
    // inside an item that has no handler itself.
    const bool isOwn = receiver == PointerHandler::Of(object) || (isInside && !object.Get<PointerHandler>());
    // Two unrelated items without handlers both resolve to null and would look like each other's
    // own, so the hit must also be inside the item or have a real receiver. A hit behind the item
    // does not cover it.
    if (hit && hit > &item && !(isOwn && (isInside || receiver))) return {{}, "is covered by " + hit->Object().Name()};
    if (!item.isInteractable || !item.meetsPointer || (receiver && !receiver->IsInteractable())) {
        return {{}, "is disabled"};
    }
    return {point, ""};
}

TapTarget AimAt(const DisplayList& list, const DisplayItem& item) {
    const Box bounds = item.VisibleBounds();
    for (const Vec2 aim : kAims) {
        if (TapTarget target = AimAt(list, item, bounds.PointAt(aim)); target.point) return target;
    }
    // With no aim successful, the centre is tried again for the reason it gives.
    return AimAt(list, item, bounds.Center());
}

TapTarget Find(const DisplayList& list, const std::function<bool(const DisplayItem&)>& matches) {
    TapTarget target{{}, "is not on screen"};
    for (const DisplayItem& item : list.Items()) {
        // The first match with a tappable point wins. Until then each visible match replaces the
        // reason, so a failure reports the last one.
        if (!target.point && matches(item) && Shows(list, item)) target = AimAt(list, item);
    }
    return target;
}

}  // namespace

std::vector<std::string> Inspector::VisibleTexts() const {
    std::vector<std::string> texts;
    const DisplayList& list = _system.Survey();
    for (const DisplayItem& item : list.Items()) {
        if (std::string text = TextOf(item); !text.empty() && Shows(list, item)) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> Inspector::TappableWidgets() const {
    std::vector<std::string> names;
    const DisplayList& list = _system.Survey();
    for (const DisplayItem& item : list.Items()) {
        const PointerHandler* handler = item.Object().Get<PointerHandler>();
        if (handler && handler->IsEnabled() && Shows(list, item) && AimAt(list, item).point) {
            names.push_back(item.Object().Name());
        }
    }
    return names;
}

bool Inspector::IsVisible(std::string_view name) const {
    const DisplayList& list = _system.Survey();
    return std::ranges::any_of(
        list.Items(), [&](const DisplayItem& item) { return item.Object().Name() == name && Shows(list, item); });
}

TapTarget Inspector::FindWidget(std::string_view name) const {
    return Find(_system.Survey(), [&](const DisplayItem& item) { return item.Object().Name() == name; });
}

TapTarget Inspector::FindText(std::string_view text) const {
    // TextOf returns an empty string for items without visible text, so an empty query would match
    // all of those.
    return Find(_system.Survey(), [&](const DisplayItem& item) { return !text.empty() && TextOf(item) == text; });
}

}  // namespace korvalen::ui

/*
 * Turns finger and wheel events into calls on handlers. A press looks up what lies under it and
 * files a Touch under the finger's id; moves and lifts then go to that Touch, wherever the finger
 * is. A drag may pass it on to an ancestor. Handlers can change or destroy widgets while they are
 * called, so handles are tested again after such calls.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/display_list.h"
#include "engine/ui/ui_system.h"

namespace korvalen::ui {
namespace {

// How far a tap may wander, as a fraction of the screen's shorter side.
constexpr float kTapSlack = 1.0F / 90;

struct Hit {
    PointerHandler* handler = nullptr;
    bool isInteractable = false;  // as far as the groups around it go

    bool CanBePressed() const { return handler && isInteractable && handler->IsInteractable(); }
};

// Surveys anew for each event, so it sees what the handlers of earlier events have changed.
Hit HitAt(UiSystem& system, Vec2 point) {
    const DisplayItem* item = system.Survey().ItemAt(point);
    return item ? Hit{PointerHandler::Of(item->Object()), item->isInteractable} : Hit{};
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Down) return Press(event);
    const auto touch = _touches.find(event.id);
    if (touch == _touches.end()) return;
    if (event.phase == PointerEvent::Phase::Move) return Move(touch->second, event.position);
    // The touch leaves the map before its handler is called, so the handler no longer counts as
    // busy with this finger. The extracted node lives until Release returns.
    Release(_touches.extract(touch).mapped(), event);
}

void PointerRouter::Route(const WheelEvent& event) {
    const Hit hit = HitAt(_system, event.position);
    // The wheel needs no press and leaves touches alone; it climbs until a handler reports that it
    // used the turn.
    PointerHandler* handler = hit.isInteractable ? hit.handler : nullptr;
    while (handler && !handler->OnWheel(event.notches)) handler = handler->Outer();
}

void PointerRouter::Press(const PointerEvent& event) {
    const Hit hit = HitAt(_system, event.position);
    const Touch touch{hit.handler, event.position, hit.CanBePressed() && !IsBusy(*hit.handler)};
    if (_system.Focus() != hit.handler) _system.SetFocus(nullptr);
    // Asks the handle and not the hit, because losing the focus may have run code that destroyed
    // the handler.
    if (!touch.handler || !hit.isInteractable) return;
    // A touch that its handler doesn't hear is kept too, since an ancestor may still take over its
    // drag.
    _touches.insert_or_assign(event.id, touch);
    if (touch.isHeard) touch.handler->OnPointerDown({event.position});
}

// Until the finger has left the slack the position stays that of the press, so the first drag
// reports the whole way. On a 1280 by 720 screen the slack is 8 pixels: from 100, a move to 105
// reports nothing and one to 112 a delta of 12.
void PointerRouter::Move(Touch& touch, Vec2 position) {
    if (!touch.isDragging) BeginDrag(touch, position);
    if (!touch.isDragging) return;
    const Pointer pointer{position, position - std::exchange(touch.position, position)};
    if (touch.isHeard && touch.handler && touch.handler->IsActiveAndEnabled()) touch.handler->OnDrag(pointer);
}

void PointerRouter::BeginDrag(Touch& touch, Vec2 position) {
    const Vec2 way = position - touch.position, screen = _system.ScreenSize();
    touch.isDragging = glm::length(way) > kTapSlack * std::min(screen.x, screen.y);
    if (!touch.isDragging) return;

    // Runs once per drag, so this is the only moment at which an ancestor can take over. If the
    // nearest taker is the handler itself or is busy, the touch stays as it is.
    PointerHandler* taker = touch.handler.Get();
    while (taker && !taker->TakesDrag(way)) taker = taker->Outer();
    if (!taker || taker == touch.handler.Get() || IsBusy(*taker)) return;

    // The new owner is recorded before the calls, so that it already counts as busy. It then hears
    // a press at the point where the finger went down, and the old one gets no click.
    const Touch before = std::exchange(touch, {taker, touch.position, true, true});
    if (before.isHeard) before.handler->OnPointerUp({position});
    if (touch.handler) touch.handler->OnPointerDown({touch.position});
}

void PointerRouter::Release(const Touch& touch, const PointerEvent& event) {
    if (!touch.isHeard || !touch.handler) return;
    const bool isLifted = event.phase == PointerEvent::Phase::Up;
    // Looked up before OnPointerUp, which may move or hide the widget. Any phase other than Up
    // never clicks.
    const Hit hit = isLifted ? HitAt(_system, event.position) : Hit{};
    const bool isClick = hit.CanBePressed() && hit.handler == touch.handler.Get();
    touch.handler->OnPointerUp({isLifted ? event.position : touch.position});
    if (isClick && touch.handler) touch.handler->OnClick();
}

// Touches that go unheard don't count, so they can't block another finger.
bool PointerRouter::IsBusy(const PointerHandler& handler) const {
    return std::ranges::any_of(
        _touches, [&](const auto& entry) { return entry.second.isHeard && entry.second.handler.Get() == &handler; });
}

}  // namespace korvalen::ui

/*
 * Links a scene's canvases to the input and the painter. Survey rebuilds the one display list from
 * the canvases, and drawing, hit tests and the check for a hidden world all start from it. Input
 * goes through the router, which may change the focus, and keystrokes then go to whichever widget
 * has it.
 */
#include "engine/ui/ui_system.h"

#include "base/sorting.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display_list.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer_router.h"

namespace korvalen::ui {

UiSystem::UiSystem(Scene& scene, Fonts& fonts, InputState& input)
    : _fonts(fonts),
      _input(input),
      _list(std::make_unique<DisplayList>()),
      _router(std::make_unique<PointerRouter>(*this)),
      _painter(std::make_unique<Painter>(scene.Assets(), fonts)) {
    scene.Services().Provide<UiSystem>(*this);
}

UiSystem::~UiSystem() = default;

void UiSystem::HandleInput() {
    // Also switches typing off when the focused widget has been destroyed or hidden since the last
    // frame.
    if (!_focus || !_focus->IsActiveAndEnabled()) SetFocus(nullptr);
    for (const PointerEvent& event : _input.PointerEvents()) _router->Route(event);
    for (const WheelEvent& event : _input.WheelEvents()) _router->Route(event);
    for (const Keystroke& keystroke : _input.Keystrokes()) {
        // Tested for each keystroke, because the one before may have moved the focus.
        if (_focus) _focus->OnKeystroke(keystroke);
    }
}

void UiSystem::Draw() {
    const DisplayItem* const cover = Survey().CoverOf({Vec2(0), _screenSize});
    for (const DisplayItem& item : _list->Items()) {
        // Items are drawn from back to front, so those before the cover can't be seen. Comparing
        // addresses relies on all of them lying in the same list.
        if (cover && &item < cover) continue;
        ForEachElement(item.Object(), [&](const Element& element) { element.Paint(*_painter, item.brush, item.box); });
    }
    _painter->Finish(_screenSize);
}

bool UiSystem::HidesWorld() {
    return Survey().CoverOf({Vec2(0), _screenSize}) != nullptr;
}

// Refills the same list on every call, so items from an earlier survey must not be kept.
const DisplayList& UiSystem::Survey() {
    // Has to precede the sort, which dereferences every handle.
    std::erase(_canvases, nullptr);
    SortKeepingTies(_canvases, std::less(), [](const Handle<Canvas>& canvas) { return canvas->sortOrder; });
    _list->Clear();
    for (const Handle<Canvas>& canvas : _canvases) {
        if (canvas->IsActiveAndEnabled()) _list->Add(*canvas, _screenSize);
    }
    return *_list;
}

void UiSystem::SetFocus(PointerHandler* widget) {
    // The focus has already changed when OnFocusLost runs, so a handler that asks for it there
    // sees the new one. Focusing the same widget again tells it nothing.
    PointerHandler* const before = std::exchange(_focus, widget).Get();
    _input.SetTyping(widget != nullptr);
    if (before && before != widget) before->OnFocusLost();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

}  // namespace korvalen::ui

/*
 * Runs a screen's life on behalf of GUIManager: opening and closing, the match's context and the
 * widgets made during it. State is changed before OnOpen, OnClose and OnSetContext are called,
 * whereas OnClearContext still finds the context and the widgets in place.
 */
#include "client/gui/framework/gui_view.h"

namespace korvalen {

void GUIView::Initialize(Game* game, GUIManager& owner) {
    _game = game;
    _owner = owner;
    Object().SetActive(false);
    InitializeInternal();
}

void GUIView::Deinitialize() {
    ClearContext();
    DeinitializeInternal();
    _game = nullptr;
    _owner = nullptr;
}

void GUIView::Open(std::any data) {
    // Data passed to a view that is already open is dropped.
    if (std::exchange(_isOpen, true)) return;
    _data = std::move(data);
    Object().SetActive(true);
    OnOpen();
}

void GUIView::Close() {
    if (!std::exchange(_isOpen, false)) return;
    Object().SetActive(false);
    OnClose();
}

void GUIView::Tick() {
    if (_isOpen) OnTick();
    std::erase(_activeWidgets, nullptr);
    // Backwards, because DestroyWidget erases the entry at hand and shifts only those behind it.
    // This also runs while the view is closed.
    for (size_t index = _activeWidgets.size(); index-- > 0;) {
        if (!_activeWidgets[index]->IsActive()) DestroyWidget(_activeWidgets[index].Get());
    }
}

void GUIView::SetContext(GameContext& context) {
    ClearContext();
    _context = &context;
    OnSetContext();
}

void GUIView::ClearContext() {
    if (_context) OnClearContext();
    DestroyAllWidgets();
    _context = nullptr;
}

void GUIView::DestroyWidget(GUIWidget* widget) {
    if (!widget) return;
    std::erase(_activeWidgets, widget);
    widget->Deinitialize();
    widget->Object().Destroy();
}

void GUIView::DestroyAllWidgets() {
    // The list is emptied first, so DestroyWidget's erasing cannot disturb this loop.
    for (const Handle<GUIWidget>& widget : std::exchange(_activeWidgets, {})) DestroyWidget(widget.Get());
}

}  // namespace korvalen

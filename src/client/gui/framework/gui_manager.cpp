#include "client/gui/framework/gui_manager.h"

#include "client/gui/framework/gui_view.h"
#include "client/gui/kit/containers.h"
#include "engine/scene/scene.h"

namespace korvalen {

SceneObject& GUIManager::AddCanvas(std::string name) {
    // Inactive from the start, so that nothing on a screen wakes before the screen is first opened.
    SceneObject& object = Object().AddChild(std::move(name));
    object.SetActive(false);
    ui::RectOf(object);
    object.Add<ui::Canvas>(kit::kLandscape, static_cast<int>(object.SiblingIndex()));
    return object;
}

void GUIManager::BuildLayoutOf(GUIView& view) {
    view.BuildLayout();
}

// By index and with no copy, on every frame: a view may clear the list as it goes, and one that is gone is skipped.
template <class Action>
void GUIManager::ForEachView(const Action& action) const {
    for (size_t index = 0; index < _views.size(); ++index) {
        if (GUIView* view = _views[index].Get()) action(*view);
    }
}

void GUIManager::Initialize(Game* game) {
    GetScene().Services().Provide<GUIManager>(*this);
    const std::vector<GUIView*> views = Object().GetAllInChildren<GUIView>();
    _views.assign(views.begin(), views.end());
    for (GUIView* view : views) view->Initialize(game, *this);
}

void GUIManager::Deinitialize() {
    ForEachView([](GUIView& view) { view.Deinitialize(); });
    _views.clear();
}

void GUIManager::Tick() {
    ForEachView([](GUIView& view) { view.Tick(); });
}

void GUIManager::SetContext(GameContext& context) {
    ForEachView([&context](GUIView& view) { view.SetContext(context); });
}

void GUIManager::ClearContext() {
    ForEachView([](GUIView& view) { view.ClearContext(); });
}

void GUIManager::CloseAll() {
    ForEachView([](GUIView& view) { view.Close(); });
}

}  // namespace korvalen

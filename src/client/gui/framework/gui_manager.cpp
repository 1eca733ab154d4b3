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

std::vector<GUIView*> GUIManager::Views() const {
    std::vector<GUIView*> views;
    for (const Handle<GUIView>& view : _views) {
        if (view) views.push_back(view.Get());
    }
    return views;
}

void GUIManager::Initialize(Game* game) {
    GetScene().Services().Provide<GUIManager>(*this);
    const std::vector<GUIView*> views = Object().GetAllInChildren<GUIView>();
    _views.assign(views.begin(), views.end());
    for (GUIView* view : views) view->Initialize(game, *this);
}

void GUIManager::Deinitialize() {
    for (GUIView* view : Views()) view->Deinitialize();
    _views.clear();
}

void GUIManager::Tick() {
    for (GUIView* view : Views()) view->Tick();
}

void GUIManager::SetContext(GameContext& context) {
    for (GUIView* view : Views()) view->SetContext(context);
}

void GUIManager::ClearContext() {
    for (GUIView* view : Views()) view->ClearContext();
}

void GUIManager::CloseAll() {
    for (GUIView* view : Views()) view->Close();
}

}  // namespace korvalen

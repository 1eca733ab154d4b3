#pragma once

#include <any>
#include <vector>

#include "engine/scene/scene_object.h"

namespace korvalen {

class Game;
class GameContext;
class GUIView;

// Holds every screen of the game, one of each class, and is how code reaches a screen: by its class.
// It provides itself as a service. Before Initialize it finds nothing.
class GUIManager final : public Component {
public:
    // Builds a screen on a canvas of its own, in front of those added before it.
    template <class View, class... Arguments>
    View& AddView(std::string name, Arguments&&... arguments) {
        View& view = AddCanvas(std::move(name)).template Add<View>(std::forward<Arguments>(arguments)...);
        BuildLayoutOf(view);
        return view;
    }

    // The shell is missing only where screens are tried out on their own.
    void Initialize(Game* game);
    void Deinitialize();
    void Tick();

    // The context must be cleared before it is destroyed.
    void SetContext(GameContext& context);
    void ClearContext();
    void CloseAll();

    // Each gives the first view of the class, or null when the game has none.
    template <class View>
    View* Find() const {
        for (const Handle<GUIView>& view : _views) {
            if (View* match = dynamic_cast<View*>(view.Get())) return match;
        }
        return nullptr;
    }

    template <class View>
    View* Open(std::any data = {}) {
        View* view = Find<View>();
        if (view) view->Open(std::move(data));
        return view;
    }

    template <class View>
    View* Close() {
        View* view = Find<View>();
        if (view) view->Close();
        return view;
    }

private:
    SceneObject& AddCanvas(std::string name);
    void BuildLayoutOf(GUIView& view);
    template <class Action>
    void ForEachView(const Action& action) const;

    std::vector<Handle<GUIView>> _views;
};

}  // namespace korvalen

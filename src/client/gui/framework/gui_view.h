#pragma once

#include <any>
#include <vector>

#include "client/gui/framework/gui_manager.h"
#include "client/gui/framework/gui_widget.h"
#include "client/gui/framework/widgets_fwd.h"

namespace korvalen {

// A screen. It lives for the whole run, and its object is active exactly while it is open. There is no stack and no
// history: what is on show is whichever views are open. A closed view has the running match's context too, so that it
// can open itself on an event.
//
// A screen is two files: its behaviour, and BuildLayout in a *_layout.cpp.
class GUIView : public Component {
public:
    bool IsOpen() const { return _isOpen; }

    // Nothing happens to a view that is open already; likewise for Close.
    void Open(std::any data = {});
    void Close();

    // Lets a view begin its work before it is shown.
    void Execute() { OnExecute(); }

    template <class View>
    View* Switch(std::any data = {}) {
        Close();
        return Popup<View>(std::move(data));
    }

    template <class View>
    View* Popup(std::any data = {}) {
        return Owner().Open<View>(std::move(data));
    }

    template <std::derived_from<GUIWidget> Widget>
    Widget& CreateWidget(const Template& build) {
        Widget& widget = *Object().Instantiate("widget", build).template Get<Widget>();
        widget.Initialize();
        _activeWidgets.emplace_back(widget);
        return widget;
    }

    void DestroyWidget(GUIWidget* widget);
    void DestroyAllWidgets();

    Game& GetGame() const { return *_game; }
    GUIManager& Owner() const { return *_owner; }
    GameContext* Context() const { return _context; }  // null between matches
    const std::any& Data() const { return _data; }     // from the last Open

protected:
    // Builds the widgets below the view's object, which is a canvas, and stores the handles to them.
    virtual void BuildLayout() = 0;

    virtual void InitializeInternal() {}
    virtual void DeinitializeInternal() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnExecute() {}
    virtual void OnTick() {}  // while open
    virtual void OnSetContext() {}
    virtual void OnClearContext() {}

private:
    friend class GUIManager;

    void Initialize(Game* game, GUIManager& owner);
    void Deinitialize();
    void Tick();
    void SetContext(GameContext& context);
    void ClearContext();

    bool _isOpen = false;
    Game* _game = nullptr;
    Handle<GUIManager> _owner;
    GameContext* _context = nullptr;
    std::any _data;
    std::vector<Handle<GUIWidget>> _activeWidgets;  // oldest first
};

}  // namespace korvalen

#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/handle.h"

namespace korvalen {
class Fonts;
class InputState;
class Scene;
}  // namespace korvalen

namespace korvalen::ui {

class Canvas;
class DisplayList;
class Painter;
class PointerHandler;
class PointerRouter;

// Brings a scene's canvases their input and draws them. It provides itself as a service of the scene, and is created
// before the first canvas. Only Draw needs a window. Main thread only.
//
// A frame: InputState::BeginFrame, the events, HandleInput, Scene::Tick, the world, Draw.
class UiSystem : public Lifetime {
public:
    UiSystem(Scene& scene, Fonts& fonts, InputState& input);
    ~UiSystem();

    // In pixels.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size) { _screenSize = glm::max(size, Vec2(1)); }

    void HandleInput();

    // Draws over the bound target, which has the screen's size.
    void Draw();

    // Whether something opaque fills the screen, so that the world behind it need not be drawn.
    bool HidesWorld();

    // Lays everything out as it is now. Inspector reads this as a player would.
    const DisplayList& Survey();

    // The widget that has the keyboard, until something else is pressed or it is hidden.
    PointerHandler* Focus() const { return _focus.Get(); }
    void SetFocus(PointerHandler* widget);

    Fonts& GetFonts() const { return _fonts; }
    void AddCanvas(Canvas& canvas);

private:
    Fonts& _fonts;
    InputState& _input;
    Vec2 _screenSize{1280, 720};
    std::vector<Handle<Canvas>> _canvases;
    Handle<PointerHandler> _focus;
    std::unique_ptr<DisplayList> _list;
    std::unique_ptr<PointerRouter> _router;
    std::unique_ptr<Painter> _painter;
};

}  // namespace korvalen::ui

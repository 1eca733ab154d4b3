#pragma once

#include "client/gui/framework/gui_manager.h"
#include "engine/host/main_loop.h"
#include "engine/input/input_state.h"
#include "engine/text/fonts.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "profile/profile_scene.h"

namespace korvalen {

// A profile scene with a screen of 1280 by 720 that is laid out and can be pressed, but is not drawn.
struct UiScene : ProfileScene {
    MainLoop loop;
    InputState input;
    Fonts fonts{assets};
    ui::UiSystem ui{scene, fonts, input};
    ui::Inspector screen{ui};
    GUIManager& gui = scene.Root().AddChild("GUI").Add<GUIManager>();

    UiScene() {
        scene.Services().Provide<MainLoop>(loop);
        scene.Services().Provide<InputState>(input);
    }
    ~UiScene() { scene.Clear(); }

    // Runs a frame with whatever has been reported to the input since the last.
    void Deliver() {
        ui.HandleInput();
        RunFrame();
        input.BeginFrame();
    }

    void Tap(Vec2 point) {
        input.PressPointer(0, point);
        input.ReleasePointer(0, point);
        Deliver();
    }
    void Tap(std::string_view name) { Tap(screen.FindWidget(name).point.value()); }
};

}  // namespace korvalen

#pragma once

#include <stdexcept>
#include <string>

#include "engine/input/input_state.h"
#include "engine/test_scene.h"
#include "engine/text/fonts.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"

namespace korvalen {

// A test scene with a screen of 1280 by 720 pixels and a hand to operate it. It needs no window.
struct TestScreen : TestScene {
    Fonts fonts{assets};
    InputState input;
    ui::UiSystem system{scene, fonts, input};
    ui::Inspector inspector{system};

    TestScreen() { scene.Services().Provide<InputState>(input); }
    ~TestScreen() { scene.Clear(); }

    // Runs a frame in which all that has been reported to `input` happens.
    void Deliver() {
        system.HandleInput();
        RunFrame();
        input.BeginFrame();
    }

    void TapAt(Vec2 point) {
        input.PressPointer(kMousePointer, point);
        input.ReleasePointer(kMousePointer, point);
        Deliver();
    }

    // These throw when a player could not do the same.
    void Tap(const std::string& name) { Tap(name, inspector.FindWidget(name)); }
    void TapText(const std::string& text) { Tap(text, inspector.FindText(text)); }

    void Strike(Key key) {
        input.PressKey(key);
        input.ReleaseKey(key);
        Deliver();
    }

    void Type(std::string_view text) {
        input.Type(text);
        Deliver();
    }

private:
    void Tap(const std::string& what, const ui::TapTarget& target) {
        if (!target.point) throw std::runtime_error(what + " " + target.problem);
        TapAt(*target.point);
    }
};

}  // namespace korvalen

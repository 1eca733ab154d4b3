#pragma once

#include <stdexcept>
#include <string>

#include "arcade/arcade_fixture.h"
#include "arcade_menus/arcade_menus.h"
#include "arcade_menus/menu/menu_manager.h"
#include "engine/text/fonts.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"

namespace korvalen::arcade {

// The whole mode with its menus, without a window, on a new player's profile, and a hand to tap them.
struct MenusScene : ArcadeScene {
    Fonts fonts{assets};
    ui::UiSystem system{scene, fonts, input};
    ui::Inspector inspector{system};

    MenusScene() : MenusScene(Unstarted{}) { Start(); }

    // For a scene that changes the mode before it starts: call Start.
    explicit MenusScene(Unstarted) : ArcadeScene(Unstarted{}) {
        system.SetScreenSize(screen.pixels);
        BuildArcadeMenus(scene.Root());
    }

    static MenuManager& Menu() { return *MenuManager::Instance(); }

    // A match of two against two that ends with this score, the player's car scoring `playerGoals` of the home's.
    void PlayTo(int home, int away, int playerGoals = 0) {
        KickOff(2, 2);
        Score().homeGoals = home;
        Score().awayGoals = away;
        Player().goalsCount = playerGoals;
        Game().EndMatch();
        RunFor(0.1F);
    }

    // A frame in which all that has been reported to `input` happens.
    void Deliver() {
        system.HandleInput();
        RunFrame();
        input.BeginFrame();
    }

    // These throw when a player could not do the same.
    void Tap(const std::string& name) { TapAt(name, inspector.FindWidget(name)); }
    void TapText(const std::string& text) { TapAt(text, inspector.FindText(text)); }
    bool IsVisible(std::string_view name) { return inspector.IsVisible(name); }

private:
    void TapAt(const std::string& what, const ui::TapTarget& target) {
        if (!target.point) throw std::runtime_error(what + " " + target.problem);
        input.PressPointer(kMousePointer, *target.point);
        input.ReleasePointer(kMousePointer, *target.point);
        Deliver();
    }
};

}  // namespace korvalen::arcade

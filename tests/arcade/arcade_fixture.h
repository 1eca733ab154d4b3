#pragma once

#include <gtest/gtest.h>

#include "arcade/arcade_scene.h"
#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/settings/settings_manager.h"
#include "engine/test_scene.h"
#include "profile/data/data_manager.h"
#include "support/temporary_folder.h"

namespace korvalen::arcade {

// The whole mode, without a window and without menus, on a new player's profile.
struct ArcadeScene : TestScene {
    TemporaryFolder folder;
    InputState input;
    Screen screen{{540, 960}};
    DataManager& profile = scene.Root().AddChild("DataManager").Add<DataManager>(folder.Root());

    ArcadeScene() : ArcadeScene(Unstarted{}) { Start(); }

    ~ArcadeScene() { scene.Clear(); }

    // For a scene that adds to the mode before it starts.
    struct Unstarted {};
    explicit ArcadeScene(Unstarted) {
        profile.SetFirstOpen("Tester");
        profile.SetTutorialComplete(true);  // which has tests of its own
        scene.Services().Provide<InputState>(input);
        scene.Services().Provide<Screen>(screen);
        BuildArcadeScene(scene.Root(), "en");
    }

    void Start() {
        StartArcade();
        RunFor(0.2F);
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static PlayersManager& Players() { return *PlayersManager::Instance(); }
    static RocketManager& Score() { return *RocketManager::Instance(); }
    static SettingsManager& Settings() { return *SettingsManager::Instance(); }
    static RocketCar& Player() { return *Players().currentPlayer; }
    static Ball& TheBall() { return *Game().ball; }
    static bool BallIsShown() { return TheBall().Object().Find("skin")->IsActive(); }

    [[nodiscard]] bool Reaches(GameState state, float limit = 60) {
        return RunUntil([&] { return Game().gameState == state; }, limit);
    }

    // These sides, whatever the season's match mode would have.
    void KickOff(int home, int away) {
        Settings().useMatchModes = false;
        Game().homePlayersCount = home;
        Game().awayPlayersCount = away;
        Game().BeginPreGame(false);
        Game().CountDown();
        ASSERT_TRUE(Reaches(GameState::inGame));
    }

    // One frame, with whatever has been put into `input`.
    void Deliver() {
        RunFrame();
        input.BeginFrame();
    }

    static void Place(RigidBody& body, const Vec3& position, const Vec3& velocity = Vec3(0)) {
        body.SetPosition(position);
        body.SetVelocity(velocity);
    }
};

}  // namespace korvalen::arcade

#pragma once

// What the match needs of the layers above it. Each is a service of the scene, and only Screen must be there.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvalen::arcade {

class RocketCar;

struct Screen {
    Vec2 pixels{1};
};

enum class Canvas { MainMenu, AlternateStore, PreGame, InGame, Respawn, EndGame };

// The screens around and over a match.
class MatchMenus {
public:
    // At the mode's start, with the loader still up, and again on each return to the main menu.
    virtual void ShowMainMenu(bool isFirstTime) = 0;
    virtual void PressPlay() = 0;

    // Opening the pre-game canvas must call GameManager::CountDown.
    virtual void OpenCanvas(Canvas canvas) = 0;
    virtual void CloseCanvas(Canvas canvas) = 0;

    virtual void SetTeamColors(const Color& home, const Color& away) = 0;
    virtual void SetCountDown(int seconds) = 0;
    virtual void SetGameTimer(int seconds) = 0;
    virtual void SetScoreBoard(int home, int away) = 0;
    virtual void ShowGoalPanel(const Color& color) = 0;
    virtual void SetRageFill(float fraction) = 0;
    virtual void RageAnimationPlay() = 0;
    virtual void RageAnimationStop() = 0;

    // On a home win it must call GameManager::SpawnConfetiLoop.
    virtual void SetEndGameHeader(const std::string& name, RocketCar& car) = 0;
    virtual void SetCrownCount(int crowns) = 0;

    virtual void SetJoinedDisplayCount(int /*count*/) {}
    virtual void ShowExperience(int /*gained*/, const Vec3& /*carPosition*/) {}

    // Back in the menu after a match in which a skin unlocked, with the icon of the newest one.
    virtual void OpenNotificationPanel(const std::string& /*icon*/) {}

protected:
    ~MatchMenus() = default;
};

// Seasons, tournaments, the player's level and the skins that they unlock.
class Progression {
public:
    virtual void Init() = 0;
    virtual int CurrentSeason() const = 0;
    virtual void SetSeasonDefaults(int matchCount, const std::vector<int>& matches) = 0;

    // Also permits a revive.
    virtual void BeginMatch(bool isTournament) = 0;
    virtual void SetEndGameProgress(int win, int goals, int tie) = 0;
    virtual void SaveProgress() = 0;
    virtual void SaveProgressNextMatch() = 0;

protected:
    ~Progression() = default;
};

class Tutorial {
public:
    virtual void TutorialStep01() = 0;
    virtual void TutorialComplete() = 0;

    // The player has no need of it.
    virtual void Dismiss() = 0;

    virtual bool IsTutorialDashOn() const = 0;
    virtual void CountDash() = 0;

protected:
    ~Tutorial() = default;
};

}  // namespace korvalen::arcade

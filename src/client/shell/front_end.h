#pragma once

#include <string>

#include "platform/rooms/room_types.h"

// What a match needs of the menus around it. Both are services of the scene.
namespace korvalen {

// Finds online matches, and remembers the running one so that it can be rejoined.
class MatchFinder {
public:
    virtual void Initialize() = 0;
    virtual void Tick() = 0;
    virtual void Deinitialize() = 0;

    virtual void RememberMatch(const std::string& roomName, const std::string& gameplaySettings, float secondsLeft,
                               Region region) = 0;
    virtual void ForgetMatch() = 0;

protected:
    ~MatchFinder() = default;
};

// Where the player is between matches.
class HomeScreen {
public:
    virtual void OpenHome() = 0;

    // After the player has left a match of their own accord.
    virtual void ReturnFromMatch() = 0;

    // After the connection to a match was lost.
    virtual void RejoinRunningMatch() = 0;

    virtual void OpenDeveloperLobby() = 0;

protected:
    ~HomeScreen() = default;
};

}  // namespace korvalen

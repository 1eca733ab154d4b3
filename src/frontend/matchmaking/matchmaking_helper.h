#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/matchmaking/run/start_parameter.h"

namespace korvalen {

class SavedSettings;
class Scene;
struct DateTime;

// A match that the player may still go back to.
struct SavedMatch {
    std::string roomName;
    std::string gameplaySettings;
    Region region = Region::None;
    MatchmakingType gameType = MatchmakingType::Quickmatch;
};

// Questions about the current room, and the rooms that are remembered across runs. It keeps no state, so make one where
// it is needed: `MatchmakingHelper(GetScene()).IsGameStarting()`.
class MatchmakingHelper {
public:
    explicit MatchmakingHelper(Scene& scene) : _scene(scene) {}

    // The master always counts as ready.
    bool IsEveryPlayerReady() const;
    bool GetReadyflag(std::string_view userId) const;
    bool IsGameStarting() const;

    // What cannot be read back counts as never saved.
    void SavePrivateRoomActivity(std::string_view roomName) const;
    void SavePrivateRoomLeft() const;
    std::optional<std::string> TryGetCurrentPrivateRoom(float timeOutInSec) const;

    void SaveMatchRoomActivity(const SavedMatch& match, float timeLeft) const;
    void SaveMatchRoomLeft() const;
    std::optional<SavedMatch> TryGetCurrentMatchRoom() const;

private:
    const Room* CurrentRoom() const;
    SavedSettings& Saved() const;
    DateTime Now() const;

    Scene& _scene;
};

}  // namespace korvalen

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"

namespace korvalen {

class GameContext;

// Plays stretches of the live match again, each on a runner and with views of its own, from the recorded inputs.
//
// A replay lasts `length` seconds and ends `shift` seconds before the live match's newest verified frame.
class ReplayManager {
public:
    explicit ReplayManager(GameContext& live);
    ~ReplayManager();

    bool CanReplay(float length, float shift) const;

    // Empty, with the reason logged, when the replay cannot start. The handle dies when the replay ends or is stopped.
    Handle<GameContext> StartReplay(const std::string& id, float length, float shift, float speed);

    void StopReplay(const GameContext* replay);
    void StopReplay(std::string_view id) { StopReplay(Find(id)); }
    void StopAllReplays();

    bool IsReplayActive() const { return !_replayContexts.empty(); }
    bool IsReplayActive(std::string_view id) const { return Find(id) != nullptr; }

    void Tick();

private:
    const GameContext* Find(std::string_view id) const;
    bool MayStart(const std::string& id, float length, float shift) const;
    Handle<GameContext> StartRange(const std::string& id, int start, int end, float speed);

    GameContext& _gameContext;
    bool _isRecording;
    std::vector<std::unique_ptr<GameContext>> _replayContexts;  // oldest first
};

}  // namespace korvalen

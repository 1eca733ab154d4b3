#pragma once

#include "engine/scene/component.h"

namespace korvalen {

class GameContext;
class Level;

// Shows a goal again while the live match waits: fades over to a replay of the last seconds, and back.
// Its routine must be stopped before the live context is destroyed.
class GoalReplay final : public Component {
public:
    // At the goal. The arena, if there is one, celebrates the replayed goal too.
    void Begin(GameContext& live, Level* level);

private:
    Routine Run(float replayTime, float delay, float fade);
    Routine Watch(float seconds);
    void ShowReplay(float seconds);
    void ShowLiveMatch();

    // Everyone has skipped, or the match has moved on.
    bool ShouldStop() const;

    Handle<GameContext> _live;
    Handle<GameContext> _replay;
    Handle<Level> _level;
    Handle<RunningRoutine> _running;
};

}  // namespace korvalen

#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "profile/loot/loot.h"

namespace korvalen {

class Animator;
class ChestOpeningPanel;
class Sequence;

enum class ChestAnimationState { wait, listening, finished };

// Leads the player through a chest's loot, tap by tap: the first unlocks the chest, each further one throws out an
// entry, then come the summary and the way out. A tap counts only once the last one has had its effect.
class ChestAnimationHandler final : public Component {
public:
    explicit ChestAnimationHandler(ChestOpeningPanel& panel) : _panel(panel) {}

    // Places the model, which needs a node "lid" whose x axis is the hinge.
    static ChestAnimationHandler& Build(SceneObject& stage, const std::string& prefab, ChestOpeningPanel& panel);

    void Init(const RolledLoot& loots);

private:
    Routine Listen();
    Routine NextTap();

    // The animations, and their events
    void BuildAnimator();
    void AnimateEntrance(Sequence& clip);
    void AnimateIdle(Sequence& clip);
    void AnimateUnlock(Sequence& clip);
    void AnimateThrow(Sequence& clip);
    void SetCanUnlock();
    void SetUnlocked();
    void SetCanPlay(bool canPlay);
    void SpawnCard();

    ChestOpeningPanel& _panel;
    Handle<Animator> _animator;
    Handle<SceneObject> _chestObject;
    Handle<SceneObject> _lid;
    ChestAnimationState _chestState = ChestAnimationState::wait;
    std::deque<ReturnLoot> _loots;  // still to be shown
};

}  // namespace korvalen

/*
 * Steps through named states by playing a tween sequence for each. Update enters the first state
 * if none is current, then takes at most one open transition a frame, the earliest added when
 * several are open. Both go through Play, which kills the old clip before it lays out the new one.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {

Animator& Animator::AddState(std::string name, Clip clip) {
    _states.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _trueBools.emplace(name);
    } else {
        _trueBools.erase(std::string(name));
    }
}

void Animator::Play(std::string_view state) {
    const auto entered = std::ranges::find(_states, state, &State::name);
    if (entered == _states.end()) throw std::logic_error("the animator has no state \"" + std::string(state) + "\"");
    if (_clip) _clip->Kill();
    _currentState = entered->name;
    _clip = GetScene().GetTweens().NewSequence(*this);
    if (entered->clip) entered->clip(*_clip);
}

void Animator::OnDisable() {
    if (_clip) _clip->Kill();
    // An empty state makes the next Update enter the first one again; bools outlast the disabling,
    // triggers do not.
    _currentState.clear();
    _triggers.clear();
}

void Animator::Update() {
    if (_currentState.empty() && !_states.empty()) Play(_states.front().name);

    const auto taken = std::ranges::find_if(_transitions, [this](const Transition& each) { return IsOpen(each); });
    if (taken == _transitions.end()) return;
    _triggers.erase(taken->trigger);
    Play(taken->to);
}

bool Animator::IsOpen(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != _currentState) return false;
    if (!transition.condition.empty() && !GetBool(transition.condition)) return false;
    // With a trigger the transition may cut a running clip short; without one it waits until the
    // handle to the sequence is empty.
    return transition.trigger.empty() ? !_clip : _triggers.contains(transition.trigger);
}

}  // namespace korvalen

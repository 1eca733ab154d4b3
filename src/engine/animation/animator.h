#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace korvalen {

class Sequence;

// A small state machine of clips, steered by triggers and bools. It starts in its first state whenever it is enabled.
class Animator final : public Component {
public:
    // Lays out a state's movement each time the state is entered. The sequence's callbacks are the animation's events.
    using Clip = std::function<void(Sequence&)>;

    struct Transition {
        std::string from;  // empty for any state
        std::string to;
        std::string trigger;    // used up by the transition; without one, it is taken when the clip has ended
        std::string condition;  // a bool that must be true, if any
    };

    Animator& AddState(std::string name, Clip clip = {});
    Animator& AddTransition(Transition transition);

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { _triggers.emplace(name); }
    void ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _trueBools.contains(name); }

    // Enters a state now. Throws std::logic_error for a name that no state has.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return _currentState; }

private:
    struct State {
        std::string name;
        Clip clip;
    };

    void OnDisable() override;
    void Update() override;
    bool IsOpen(const Transition& transition) const;

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::set<std::string, std::less<>> _triggers;
    std::set<std::string, std::less<>> _trueBools;
    std::string _currentState;
    Handle<Sequence> _clip;
};

}  // namespace korvalen

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace korvalen {

class RunningRoutine;
class Scene;
class SceneObject;

// One behaviour or look of a scene object, which owns it. Main thread only.
//
// A component is a Lifetime: subscriptions, tweens, routines and timed calls end with it. It has no object yet in its
// constructor, so work that needs the scene belongs in Awake.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const;
    const FrameTime& Time() const;

    // A disabled component gets no frame callbacks, though its routines go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isRunning; }

    // Runs the routine up to its first wait now, and from then on after each frame's updates. Deactivating the object
    // stops it.
    Handle<RunningRoutine> StartRoutine(Routine routine);
    void StopRoutine(const Handle<RunningRoutine>& routine);
    void StopAllRoutines();

    // Timed calls on scaled time, which go on while the object is inactive.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);

protected:
    // Once, when the object is first active and its template has been built whole.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the component's first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that has woken. Handles into the subtree being destroyed still work here.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    struct TimedCall {
        std::string name;
        Handle<RunningRoutine> routine;
    };

    // The frame callbacks. Reaching one of these defaults takes the component off that phase's list.
    virtual void FixedUpdate() { _leavesPhase = true; }
    virtual void Update() { _leavesPhase = true; }
    virtual void LateUpdate() { _leavesPhase = true; }

    // Makes whichever of Awake, OnEnable and OnDisable are due.
    void Refresh();
    void BeginDestroy();
    void FinishDestroy();
    void AddTimedCall(std::string name, Routine routine);

    SceneObject* _object = nullptr;
    std::vector<Handle<RunningRoutine>> _routines;
    std::vector<TimedCall> _timedCalls;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _wasEnrolled = false;
    bool _leavesPhase = false;
    bool _isBeingDestroyed = false;
};

}  // namespace korvalen

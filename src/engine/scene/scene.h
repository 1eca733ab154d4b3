#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/service_registry.h"

namespace korvalen {

class AssetStore;
class Clock;
class Random;
class RoutineRunner;
class Tweens;

// A tree of objects and the frame that drives them. It needs no window. Main thread only.
//
// A frame runs, in this order: Start of new components; the fixed steps that are due, each FixedUpdate and then
// `onFixedStep`; Update; routines; tweens; LateUpdate. Within a phase, components go in the order they were first
// enabled.
class Scene {
public:
    // The longest stretch of scaled time in one frame, so that a hitch does not throw the world forward.
    static constexpr float kMaxDeltaTime = 0.25F;

    Scene(const AssetStore& assets, const Clock& clock, Random& random);
    ~Scene();

    SceneObject& Root() { return *_root; }
    const AssetStore& Assets() const { return _assets; }
    const Clock& GetClock() const { return _clock; }
    Random& GetRandom() const { return _random; }
    ServiceRegistry& Services() { return _services; }
    RoutineRunner& Routines() { return *_routines; }
    Tweens& GetTweens() { return *_tweens; }

    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float timeScale) { _time.timeScale = timeScale; }

    // Runs one frame that stands for so many real seconds.
    void Tick(float seconds);

    // Adds to the scene in any way; the new components wake together afterwards, in the order they were added.
    void BuildThenWake(const std::function<void()>& build);

    // Tell every component that has woken.
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    // Destroys every object now, for an owner whose services are about to go.
    void Clear();

    size_t CountObjects() const;

    Event<> onFixedStep;

private:
    friend class Component;
    friend class SceneObject;

    using ComponentList = std::vector<Component*>;

    bool PostponesWaking(Component& component);
    void Enrol(Component& component) { _unstarted.push_back(&component); }

    void AdvanceTime(float seconds);
    void StartNewComponents();
    void RunFixedSteps();
    void RunPhase(ComponentList& members, void (Component::*callback)());
    void ForEachAwake(const std::function<void(Component&)>& call);
    void FreeDestroyed();

    const AssetStore& _assets;
    const Clock& _clock;
    Random& _random;
    ServiceRegistry _services;
    FrameTime _time;
    float _fixedBacklog = 0;

    int _buildDepth = 0;
    ComponentList _waitingToWake;
    ComponentList _unstarted;
    ComponentList _fixedUpdating;
    ComponentList _updating;
    ComponentList _lateUpdating;

    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<Tweens> _tweens;
    std::unique_ptr<SceneObject> _root;
    SceneObject::ChildList _destroyedObjects;
};

}  // namespace korvalen

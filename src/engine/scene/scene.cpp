/*
 * Drives a tree of objects frame by frame and decides when components wake, start, update and are
 * freed. A component waits in `_unstarted` until it is running, then joins all three phase lists
 * and drops off those where it reaches the default callback. The lists hold bare pointers, so
 * destroyed objects stay in memory until FreeDestroyed has purged the lists. Tick calls that last,
 * which lets a callback destroy its own object.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/routine_runner.h"
#include "engine/tween/tweens.h"

namespace korvalen {
namespace {

size_t CountDescendants(const SceneObject& object) {
    size_t count = object.Children().size();
    for (const auto& child : object.Children()) count += CountDescendants(*child);
    return count;
}

}  // namespace

Scene::Scene(const AssetStore& assets, const Clock& clock, Random& random)
    : _assets(assets),
      _clock(clock),
      _random(random),
      _routines(std::make_unique<RoutineRunner>(_time)),
      _tweens(std::make_unique<Tweens>()),
      _root(new SceneObject(*this, nullptr, "Scene")) {}

// The root has no parent and so is not queued for freeing; it goes with the members, after
// FreeDestroyed has removed the ended routines.
Scene::~Scene() {
    _root->Destroy();
    FreeDestroyed();
}

void Scene::Clear() {
    // Later objects tend to lean on earlier ones, so they go first.
    while (!_root->Children().empty()) _root->Children().back()->Destroy();
    FreeDestroyed();
}

void Scene::Tick(float seconds) {
    AdvanceTime(seconds);
    StartNewComponents();
    RunFixedSteps();
    RunPhase(_updating, &Component::Update);
    _routines->AdvanceAll();
    _tweens->Advance(_time);
    StartNewComponents();
    RunPhase(_lateUpdating, &Component::LateUpdate);
    FreeDestroyed();
}

void Scene::AdvanceTime(float seconds) {
    _time.unscaledDeltaTime = seconds;
    _time.unscaledTime += seconds;
    // Real seconds are capped before scaling: a tick of 1 second at a `timeScale` of 2 gives 0.25
    // * 2 = 0.5. Unscaled time is not capped.
    _time.deltaTime = std::min(seconds, kMaxDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;
    ++_time.frameCount;
}

void Scene::StartNewComponents() {
    // A Start may add further components, which start in the same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        if (!_unstarted[i]->_isRunning) continue;
        Component* component = std::exchange(_unstarted[i], nullptr);
        for (ComponentList* phase : {&_fixedUpdating, &_updating, &_lateUpdating}) phase->push_back(component);
        component->Start();
    }
    std::erase(_unstarted, nullptr);
}

void Scene::RunFixedSteps() {
    _fixedBacklog += _time.deltaTime;
    const float frameDeltaTime = std::exchange(_time.deltaTime, _time.fixedDeltaTime);
    // With the default step of 1/60, a `deltaTime` of 0.04 and no backlog run two steps and leave
    // about 0.0067, a `fixedStepFraction` of 0.4.
    for (; _fixedBacklog >= _time.fixedDeltaTime; _fixedBacklog -= _time.fixedDeltaTime) {
        RunPhase(_fixedUpdating, &Component::FixedUpdate);
        onFixedStep.Raise();
    }
    _time.deltaTime = frameDeltaTime;
    _time.fixedStepFraction = _fixedBacklog / _time.fixedDeltaTime;
}

void Scene::RunPhase(ComponentList& members, void (Component::*callback)()) {
    // Enrol adds to `_unstarted` alone, so a callback that enables components does not grow the
    // list under this loop.
    for (Component*& member : members) {
        if (!member->_isRunning) continue;
        (member->*callback)();
        // The default callback sets the flag; resetting it here keeps it from taking the component
        // off the next phase too.
        if (std::exchange(member->_leavesPhase, false)) member = nullptr;
    }
    std::erase(members, nullptr);
}

void Scene::FreeDestroyed() {
    // A stopped routine's locals may still point at its component, so they go before it.
    _routines->RemoveEnded();
    _tweens->RemoveEnded();
    if (_destroyedObjects.empty()) return;

    for (ComponentList* list : {&_waitingToWake, &_unstarted, &_fixedUpdating, &_updating, &_lateUpdating}) {
        std::erase_if(*list, [](const Component* component) { return !component || component->HasEnded(); });
    }
    // A destructor may destroy something else, which then waits for the next frame.
    const SceneObject::ChildList objects = std::exchange(_destroyedObjects, {});
}

void Scene::BuildThenWake(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        throw;
    }
    if (--_buildDepth > 0) return;
    // Only the outermost build gets here. The list is taken out first, because an Awake may build
    // more and fill it again.
    for (Component* component : std::exchange(_waitingToWake, {})) component->Refresh();
}

bool Scene::PostponesWaking(Component& component) {
    if (_buildDepth > 0) _waitingToWake.push_back(&component);
    return _buildDepth > 0;
}

void Scene::ForEachAwake(const std::function<void(Component&)>& call) {
    for (Component* component : _root->SubtreeComponents()) {
        // The loop walks a copy of the component list, so it must skip those that an earlier call
        // destroyed.
        if (component->_isAwake && !component->HasEnded()) call(*component);
    }
}

void Scene::NotifyPause(bool isPaused) {
    ForEachAwake([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachAwake([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyQuit() {
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
}

size_t Scene::CountObjects() const {
    return CountDescendants(*_root);
}

}  // namespace korvalen

/*
 * Keeps the object tree: who owns whom, which objects are active, and where each stands in the
 * world. Activity is stored per object and pushed down the subtree when it changes, whereas the
 * world pose is cached, marked stale downwards and worked out again on demand through the
 * ancestors. Component callbacks may change the tree, so the loops that run them first collect
 * their targets into a vector. Destroying moves an object to the scene's `_destroyedObjects`,
 * which keeps those pointers valid meanwhile.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/math/rotation.h"
#include "engine/scene/scene.h"

namespace korvalen {
namespace {

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& list, const T* element) {
    return std::ranges::find(list, element, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* element) {
    const auto owner = FindOwner(list, element);
    // The element must be in the list. Moving it out first leaves erase an empty pointer, so the
    // object survives.
    std::unique_ptr<T> taken = std::move(*owner);
    list.erase(owner);
    return taken;
}

bool HasVolume(const Vec3& scale) {
    return scale.x * scale.y * scale.z != 0;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : _scene(scene),
      _parent(parent),
      _name(std::move(name)),
      _isActiveInHierarchy(!parent || parent->_isActiveInHierarchy) {}

template <class Visitor>
void SceneObject::VisitSubtree(const Visitor& visit) {
    visit(*this);
    for (const std::unique_ptr<SceneObject>& child : _children) child->VisitSubtree(visit);
}

std::vector<Component*> SceneObject::SubtreeComponents() const {
    std::vector<Component*> components;
    const_cast<SceneObject*>(this)->VisitSubtree([&](const SceneObject& object) {
        for (const std::unique_ptr<Component>& component : object._components) components.push_back(component.get());
    });
    return components;
}

void SceneObject::SetActive(bool isActive) {
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const auto shouldBeActive = [](const SceneObject& object) {
        const bool isParentActive = !object._parent || object._parent->_isActiveInHierarchy;
        return object._isActive && isParentActive && !object._isBeingDestroyed;
    };
    // Activity below depends on this object's, so if this one stays the same, nothing below
    // changes.
    if (shouldBeActive(*this) == _isActiveInHierarchy) return;

    // Callbacks may rearrange the subtree, so they run only once all of it is marked.
    std::vector<Component*> affected;
    // Parents are visited before their children, so a child is judged by its parent's new state.
    VisitSubtree([&](SceneObject& object) {
        if (shouldBeActive(object) == object._isActiveInHierarchy) return;
        object._isActiveInHierarchy = !object._isActiveInHierarchy;
        for (const std::unique_ptr<Component>& component : object._components) {
            if (!object._isActiveInHierarchy) component->StopAllRoutines();
            affected.push_back(component.get());
        }
    });
    for (Component* component : affected) component->Refresh();
}

void SceneObject::Destroy() {
    // Callbacks below may call Destroy again on this object or one inside it; the mark on the
    // whole subtree makes that do nothing.
    if (_isBeingDestroyed) return;
    VisitSubtree([](SceneObject& object) { object._isBeingDestroyed = true; });
    RefreshActivity();
    for (Component* component : SubtreeComponents()) component->BeginDestroy();

    // The components are gathered afresh, and none is finished until BeginDestroy has run on the
    // ones gathered above. The objects' own lifetimes end last, so handles to them still work in
    // both passes.
    for (Component* component : SubtreeComponents()) component->FinishDestroy();
    VisitSubtree([](SceneObject& object) { object.EndLifetime(); });
    if (_parent) _scene._destroyedObjects.push_back(DetachFromParent());
}

void SceneObject::DestroyChildren() {
    // Each Destroy takes its child out of `_children`, so the loop that destroys walks a copy.
    std::vector<SceneObject*> children;
    for (const std::unique_ptr<SceneObject>& child : _children) children.push_back(child.get());
    for (SceneObject* child : children) child->Destroy();
}

SceneObject& SceneObject::AddChild(std::string name) {
    return *_children.emplace_back(new SceneObject(_scene, this, std::move(name)));
}

SceneObject& SceneObject::Instantiate(std::string name, const Template& build) {
    SceneObject& child = AddChild(std::move(name));
    _scene.BuildThenWake([&] { build(child); });
    return child;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    return TakeOut(_parent->_children, this);
}

void SceneObject::SetParent(SceneObject& parent, KeepPose keep) {
    if (_isBeingDestroyed) return;
    // This also stops the root, since the objects of its scene are all within it.
    if (parent.IsWithin(*this)) throw std::logic_error("\"" + _name + "\" cannot become a part of itself");

    // Read while the old parent still applies, as the cached world pose is dropped below.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent._children.push_back(DetachFromParent());
    _parent = &parent;
    InvalidateWorldMatrix();
    if (keep == KeepPose::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Under a parent
        // flattened to zero the division has no answer, so the local scale stays.
        if (HasVolume(parent.Scale())) SetLocalScale(scale / parent.Scale());
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

size_t SceneObject::SiblingIndex() const {
    return _parent ? FindOwner(_parent->_children, this) - _parent->_children.begin() : 0;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const std::unique_ptr<SceneObject>& child : _children) {
        if (SceneObject* match = child->_name == name ? child.get() : child->Find(name)) return match;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    // Refresh comes last because it may run Awake, which can already use `_object`.
    attached.Refresh();
    return attached;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _localRotation = rotation;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    InvalidateWorldMatrix();
}

void SceneObject::InvalidateWorldMatrix() {
    // Everything below a stale object is stale already.
    if (std::exchange(_isWorldMatrixStale, true)) return;
    for (const std::unique_ptr<SceneObject>& child : _children) child->InvalidateWorldMatrix();
}

// Particles and views ask for the world rotation and scale many times a frame, several levels down.
void SceneObject::RefreshWorldPose() const {
    if (!std::exchange(_isWorldMatrixStale, false)) return;
    _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (!_parent) return;
    // Refreshing the ancestors too means that a fresh object has only fresh ancestors, which is
    // what lets InvalidateWorldMatrix stop at a stale one.
    _parent->RefreshWorldPose();
    _worldMatrix = _parent->_worldMatrix * _worldMatrix;
    _worldRotation = _parent->_worldRotation * _localRotation;
    _worldScale = _parent->_worldScale * _localScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    RefreshWorldPose();
    return _worldMatrix;
}

Quat SceneObject::Rotation() const {
    RefreshWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::Scale() const {
    RefreshWorldPose();
    return _worldScale;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldToLocal(const Vec3& point) const {
    // A scale of zero on any axis leaves the matrix without an inverse. The origin is returned
    // then, so SetPosition below such a parent puts the object at local zero.
    return HasVolume(Scale()) ? Vec3(glm::inverse(WorldMatrix()) * Vec4(point, 1)) : Vec3(0);
}

}  // namespace korvalen

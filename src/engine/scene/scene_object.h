#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

// Builds a subtree below, and components on, the object that it is given.
using Template = std::function<void(SceneObject&)>;

// A named place in the scene. It owns its components and its children. Main thread only.
class SceneObject final : public Lifetime {
public:
    enum class KeepPose { Local, World };

    using ChildList = std::vector<std::unique_ptr<SceneObject>>;
    using ComponentList = std::vector<std::unique_ptr<Component>>;

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // An object is active in the hierarchy when it and all its ancestors are active.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // Takes the subtree out of the scene now: its callbacks run and its handles die. Its memory lasts until the end of
    // the frame, so code may destroy the object that it is running on.
    void Destroy();
    void DestroyChildren();

    // Hierarchy

    SceneObject& AddChild(std::string name);

    // Adds a child and builds it. Its components wake only once the whole subtree stands and their fields are set.
    SceneObject& Instantiate(std::string name, const Template& build);

    // Null only for the scene's root.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject& parent, KeepPose keep = KeepPose::Local);

    bool IsWithin(const SceneObject& ancestor) const;

    // Adding, moving or destroying a child changes the list at once, so not while walking it.
    const ChildList& Children() const { return _children; }
    SceneObject& Child(size_t index) const { return *_children.at(index); }
    size_t SiblingIndex() const;

    // The first descendant of that name, depth first, active or not.
    SceneObject* Find(std::string_view name) const;

    // Components. The searches begin with the object itself and include inactive objects.

    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    const ComponentList& Components() const { return _components; }

    template <class T>
    T* Get() const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->GetInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : SubtreeComponents()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    // Pose relative to the parent

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Pose in the world

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;  // exact unless a turned object has an unevenly scaled ancestor
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    Vec3 LocalToWorld(const Vec3& point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 WorldToLocal(const Vec3& point) const;

private:
    friend class Component;
    friend class Scene;

    SceneObject(Scene& scene, SceneObject* parent, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> DetachFromParent();

    std::vector<Component*> SubtreeComponents() const;
    template <class Visitor>
    void VisitSubtree(const Visitor& visit);
    void RefreshActivity();
    void InvalidateWorldMatrix();
    void RefreshWorldPose() const;

    Scene& _scene;
    SceneObject* _parent;
    std::string _name;
    ChildList _children;
    ComponentList _components;
    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = kNoRotation;
    mutable Vec3 _worldScale{1};
    mutable bool _isWorldMatrixStale = true;  // and so are the world rotation and scale
    bool _isActive = true;
    bool _isActiveInHierarchy;
    bool _isBeingDestroyed = false;
};

}  // namespace korvalen

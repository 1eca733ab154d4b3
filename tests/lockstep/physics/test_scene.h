#pragma once

#include <deque>
#include <functional>

#include "lockstep/physics/physics_step.h"

namespace korvalen::lockstep {

// Bodies in a map, stepped 60 times a second. It keeps the contacts of the latest step.
class TestScene final : private ContactListener {
public:
    struct Object {
        Transform transform;
        RigidBody body;
    };

    // The assets and the map must outlive it.
    TestScene(const AssetDatabase& assets, const Map& map, const SceneSettings& settings);

    Object& Add(const Shape& shape, Fixed mass, std::string_view material, const Vector3& position);
    void Step(int ticks = 1);

    std::function<void(Contact&)> onDynamicContact;
    std::vector<Contact> dynamicContacts;
    std::vector<StaticColliderData> staticContacts;

private:
    void OnDynamicContact(size_t first, size_t second, Contact& contact) override;
    void OnStaticContact(size_t body, const StaticColliderData& collider, Contact& contact) override;

    const AssetDatabase& _assets;
    const Map& _map;
    SceneSettings _settings;
    std::deque<Object> _objects;
    std::vector<SceneBody> _bodies;
};

}  // namespace korvalen::lockstep

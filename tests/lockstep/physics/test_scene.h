/*
 * Gives physics tests a small world to fill and run. Add stores a body and hands out a reference
 * to it, Step advances all the bodies, and the physics step calls back into the scene with each
 * contact it reports.
 */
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
    TestScene(const AssetDatabase& assets, const Map& map, const SceneSettings& settings)
        : _assets(assets), _map(map), _settings(settings) {}

    Object& Add(const Shape& shape, Fixed mass, std::string_view material, const Vector3& position) {
        _objects.push_back(
            {{position}, RigidBody::CreateDynamic(shape, mass, _assets.Find<PhysicsMaterial>(material))});
        Object& object = _objects.back();
        // These pointers lead into _objects, so an object must never move once it is added.
        _bodies.push_back({&object.transform, &object.body});
        return object;
    }

    void Step(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            // Clearing on every tick leaves the contacts of the last tick only; Step(0) keeps the
            // former ones.
            dynamicContacts.clear();
            staticContacts.clear();
            StepPhysics({_assets, _map, _settings, _bodies}, Fixed(1) / 60, *this);
        }
    }

    std::function<void(Contact&)> onDynamicContact;
    std::vector<Contact> dynamicContacts;
    std::vector<StaticColliderData> staticContacts;

private:
    void OnDynamicContact(size_t /*first*/, size_t /*second*/, Contact& contact) override {
        // The copy is taken before the hook runs, so changes that the hook makes to the contact
        // don't show in this list.
        dynamicContacts.push_back(contact);
        if (onDynamicContact) onDynamicContact(contact);
    }

    void OnStaticContact(size_t /*body*/, const StaticColliderData& collider, Contact& /*contact*/) override {
        staticContacts.push_back(collider);
    }

    const AssetDatabase& _assets;
    const Map& _map;
    SceneSettings _settings;
    // A deque doesn't move its elements when it grows at the end, which keeps the pointers in
    // _bodies and the references from Add valid.
    std::deque<Object> _objects;
    std::vector<SceneBody> _bodies;
};

}  // namespace korvalen::lockstep

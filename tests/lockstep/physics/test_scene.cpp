/*
 * Builds a scene of dynamic bodies and steps it through StepPhysics. The scene passes itself as
 * the listener, so the two contact callbacks fill its lists while a step runs.
 */
#include "lockstep/physics/test_scene.h"

namespace korvalen::lockstep {

TestScene::TestScene(const AssetDatabase& assets, const Map& map, const SceneSettings& settings)
    : _assets(assets), _map(map), _settings(settings) {}

TestScene::Object& TestScene::Add(const Shape& shape, Fixed mass, std::string_view material, const Vector3& position) {
    _objects.push_back({{position}, RigidBody::CreateDynamic(shape, mass, _assets.Find<PhysicsMaterial>(material))});
    Object& object = _objects.back();
    // The step gets pointers to the stored transform and body, so what it does to them shows
    // through the reference that Add returns.
    _bodies.push_back({&object.transform, &object.body});
    return object;
}

void TestScene::Step(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        dynamicContacts.clear();
        staticContacts.clear();
        // Dividing a Fixed by 60 keeps the tick length out of floating point.
        StepPhysics({_assets, _map, _settings, _bodies}, Fixed(1) / 60, *this);
    }
}

void TestScene::OnDynamicContact(size_t /*first*/, size_t /*second*/, Contact& contact) {
    dynamicContacts.push_back(contact);
    if (onDynamicContact) onDynamicContact(contact);
}

void TestScene::OnStaticContact(size_t /*body*/, const StaticColliderData& collider, Contact& /*contact*/) {
    staticContacts.push_back(collider);
}

}  // namespace korvalen::lockstep

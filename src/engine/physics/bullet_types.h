#pragma once

// Private to the sources of this folder.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/math/vector.h"

namespace korvalen {

struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

// Keeps its world alive, since a scene destroys its objects in any order.
struct BulletBody {
    std::shared_ptr<BulletWorld> world;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;

    ~BulletBody() { world->dynamics.removeRigidBody(rigid.get()); }
};

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace korvalen

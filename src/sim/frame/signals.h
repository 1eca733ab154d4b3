#pragma once

#include "sim/entities/player_ref.h"

// What systems can listen to. A signal is raised with Frame::Raise, and reaches the enabled systems in list order.
namespace korvalen::sim {

class Frame;
struct Ball;
struct BodyEntity;
struct Car;
struct DynamicCollisionInfo;
struct Entity;
struct Gameplay;
struct Ghost;
struct Level;
struct StaticCollisionInfo;

// A signal interface: one operation that takes the frame and then the given arguments.
#define KORVALEN_SIGNAL(Name, ...)          \
    struct ISignal##Name {                  \
        virtual ~ISignal##Name() = default; \
        virtual void Name(__VA_ARGS__) = 0; \
    }

KORVALEN_SIGNAL(OnPlayerDataSet, Frame&, PlayerRef);
KORVALEN_SIGNAL(GameplayFinished, Frame&);

// From the frame, for entities of every kind and then for each kind by itself.
KORVALEN_SIGNAL(OnEntityCreated, Frame&, Entity&);
KORVALEN_SIGNAL(OnEntityDestroy, Frame&, Entity&);
template <class Kind>
KORVALEN_SIGNAL(OnCreated, Frame&, Kind&);
template <class Kind>
KORVALEN_SIGNAL(OnDestroy, Frame&, Kind&);

// From the physics, in every tick of a contact.
KORVALEN_SIGNAL(OnCollisionDynamic, Frame&, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnCollisionDynamicBallCar, Frame&, Ball&, Car&, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnCollisionDynamicCarCar, Frame&, Car&, Car&, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnCollisionStatic, Frame&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnCollisionStaticBall, Frame&, Ball&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnCollisionStaticCar, Frame&, Car&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnTriggerDynamic, Frame&, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnTriggerDynamicBallCar, Frame&, Ball&, Car&, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnTriggerDynamicCarCar, Frame&, Car&, Car&, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnTriggerStatic, Frame&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnTriggerStaticBall, Frame&, Ball&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnTriggerStaticCar, Frame&, Car&, const StaticCollisionInfo&);

// From ComplexCollisionsSystem, once for each side of a contact. At an exit the other entity may be gone.
KORVALEN_SIGNAL(OnDynamicCollisionEnter, Frame&, BodyEntity&, BodyEntity& other, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnDynamicCollisionStay, Frame&, BodyEntity&, BodyEntity& other, const DynamicCollisionInfo&);
KORVALEN_SIGNAL(OnDynamicCollisionExit, Frame&, BodyEntity&, Entity* other);
KORVALEN_SIGNAL(OnStaticCollisionEnter, Frame&, BodyEntity&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnStaticCollisionStay, Frame&, BodyEntity&, const StaticCollisionInfo&);
KORVALEN_SIGNAL(OnStaticCollisionExit, Frame&, BodyEntity&, int32_t layer);

#undef KORVALEN_SIGNAL

}  // namespace korvalen::sim

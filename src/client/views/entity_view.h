#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "sim/entities/entity_ref.h"

namespace korvalen {

namespace sim {
struct BodyEntity;
}  // namespace sim

class GameContext;

// What the player sees of the ball or of a car. Its object follows the entity between ticks and, where a rollback has
// moved the entity, glides over instead of jumping.
class IEntity : public Component {
public:
    IEntity(GameContext& context, const sim::EntityRef& entity) : _context(context), _entity(entity) {}

    const sim::EntityRef& Entity() const { return _entity; }

    // Once, when its object has been put in place.
    virtual void Initialize() = 0;
    virtual void SetActive(bool isActive) = 0;
    // Whether the entity is no longer what the view was built for, so that it needs a new one.
    virtual bool IsOutdated() const { return false; }
    virtual void Restore() {}
    virtual void Tick() {}

    // `previous` is the entity one tick earlier, if it was there.
    void Follow(const sim::BodyEntity* previous, const sim::BodyEntity& current, float fraction);
    void Teleport(const sim::BodyEntity& current);
    void AbsorbCorrection(const sim::BodyEntity& mispredicted, const sim::BodyEntity& corrected);

protected:
    GameContext& _context;

private:
    sim::EntityRef _entity;
    Vec3 _correctionOffset{0};
};

}  // namespace korvalen

/*
 * Matches the views to the predicted frame on each tick: stale ones go, missing ones are added,
 * all are moved, and then they tick unless ticking is off. The order matters, because moving
 * dereferences each view's body in that frame, and the removal has made sure that it exists.
 * Rollbacks arrive separately, through the runner's event, and change only the offset that a view
 * glides away.
 */
#include "client/views/entity_updater.h"

#include <algorithm>

#include "client/match/game_context.h"
#include "client/views/orb.h"
#include "client/views/rocket.h"
#include "engine/scene/scene_object.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"

namespace korvalen {
namespace {

const sim::BodyEntity* BodyOf(const IEntity& view, const sim::Frame& frame) {
    return static_cast<const sim::BodyEntity*>(frame.GetEntity(view.Entity()));
}

}  // namespace

EntityUpdater::EntityUpdater(GameContext& context) : _context(context) {
    context.Runner().PredictionCorrected.Subscribe(*this, std::bind_front(&EntityUpdater::AbsorbCorrection, this));
}

void EntityUpdater::Tick() {
    const sim::Frame& frame = _context.PredictedFrame();
    RemoveStaleViews(frame);
    AddMissingViews<sim::Ball, Orb>(frame, "Orb");
    AddMissingViews<sim::Car, Rocket>(frame, "Rocket");
    MoveViews(frame);
    if (!_isTicking) return;
    for (const Handle<IEntity>& view : _entities) view->Tick();
}

void EntityUpdater::RemoveStaleViews(const sim::Frame& frame) {
    for (const Handle<IEntity>& view : _entities) {
        // The body is checked first, since IsOutdated may read the entity. An outdated view has to
        // go before the adding step, which would otherwise find its entity taken and build no
        // replacement.
        if (!BodyOf(*view, frame) || view->IsOutdated()) view->Object().Destroy();
    }
    std::erase(_entities, nullptr);
}

template <class Kind, class View>
void EntityUpdater::AddMissingViews(const sim::Frame& frame, const char* name) {
    for (const Kind& entity : frame.GetAll<Kind>()) {
        if (std::ranges::count(_entities, entity.Ref, &IEntity::Entity) > 0) continue;
        IEntity& view = Object().AddChild(name).Add<View>(_context, entity.Ref);
        _entities.emplace_back(view);
        view.Teleport(entity);
        view.Initialize();
        // A view added while the context is hidden must be hidden too, and only after Initialize,
        // which creates the model that SetActive switches.
        if (!_isActive) view.SetActive(false);
    }
}

void EntityUpdater::MoveViews(const sim::Frame& frame) {
    const sim::Runner& runner = _context.Runner();
    // The request is cleared as it is read, so it holds for this one pass over the views.
    const bool teleports = std::exchange(_teleportsOnce, false);
    for (const Handle<IEntity>& view : _entities) {
        if (teleports) {
            view->Teleport(*BodyOf(*view, frame));
        } else {
            // At a fraction of 0.25, a body that went from 2 to 4 is drawn at 2.5, plus what is
            // left of its correction.
            view->Follow(BodyOf(*view, runner.PreviousFrame()), *BodyOf(*view, frame),
                         static_cast<float>(runner.InterpolationFraction()));
        }
    }
}

void EntityUpdater::AbsorbCorrection(const sim::Frame& mispredicted, const sim::Frame& corrected) {
    for (const Handle<IEntity>& view : _entities) {
        const sim::BodyEntity* before = BodyOf(*view, mispredicted);
        const sim::BodyEntity* after = BodyOf(*view, corrected);
        // A position of 5 corrected to 3 leaves an offset of 2, so the view stays where it was
        // seen and glides from there. An entity found in just one of the frames has no such
        // distance.
        if (before && after) view->AbsorbCorrection(*before, *after);
    }
}

void EntityUpdater::SetActive(bool isActive, bool isTicking) {
    // Stored before the early return, so that ticking can change while visibility stays the same.
    _isTicking = isTicking;
    if (std::exchange(_isActive, isActive) == isActive) return;
    for (const Handle<IEntity>& view : _entities) view->SetActive(isActive);
}

void EntityUpdater::Restore() {
    for (const Handle<IEntity>& view : _entities) view->Restore();
}

}  // namespace korvalen

#pragma once

#include <vector>

#include "client/views/entity_view.h"

namespace korvalen {

namespace sim {
class Frame;
}  // namespace sim

// Keeps one view, below its own object, for the ball and for each car of a context's predicted frame.
class EntityUpdater final : public Component {
public:
    explicit EntityUpdater(GameContext& context);

    void Tick();

    bool IsActive() const { return _isActive; }
    bool IsTicking() const { return _isTicking; }
    void SetActive(bool isActive, bool isTicking);
    void Restore();

    // The next tick puts every view exactly where its entity is.
    void SetTeleportOnce() { _teleportsOnce = true; }

private:
    void RemoveStaleViews(const sim::Frame& frame);

    template <class Kind, class View>
    void AddMissingViews(const sim::Frame& frame, const char* name);

    void MoveViews(const sim::Frame& frame);
    void AbsorbCorrection(const sim::Frame& mispredicted, const sim::Frame& corrected);

    GameContext& _context;
    std::vector<Handle<IEntity>> _entities;  // oldest first
    bool _isActive = true;
    bool _isTicking = true;
    bool _teleportsOnce = false;
};

}  // namespace korvalen

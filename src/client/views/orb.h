#pragma once

#include "client/views/entity_view.h"

namespace korvalen {

// The ball. In the live match it grows out of nothing during each warm-up.
class Orb final : public IEntity {
public:
    using IEntity::IEntity;

    // Reads every ball's model, which takes a while, so that a match need not when its ball first shows.
    static void LoadModels(Scene& scene);

    void Initialize() override;
    void SetActive(bool isActive) override;

private:
    void PlayEntrance(float seconds);

    Handle<SceneObject> _ball;
};

}  // namespace korvalen

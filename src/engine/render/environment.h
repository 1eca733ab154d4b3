#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/per_scene.h"

namespace korvalen {

// Gives the scene its light and its sky or backdrop, while it is the one that was activated last.
class Environment final : public LastEnabledWins<Environment> {
public:
    explicit Environment(Lighting initial = {}) : lighting(std::move(initial)) {}

    Lighting lighting;
};

}  // namespace korvalen

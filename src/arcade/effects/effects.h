#pragma once

// The short-lived things that a match leaves in the scene.

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

class ParticleSystem;
}  // namespace korvalen

namespace korvalen::arcade {

// Plays an effect at a place in the world. It is cleared away with the match if it lasts that long.
SceneObject& PlayEffect(std::string_view asset, const Vec3& position);

// Plays an effect that goes with the parent, all of it in one colour.
ParticleSystem& PlayRageEffect(std::string_view asset, SceneObject& parent, const Color& color);

// Floats up for so many seconds and is then gone.
class DestroyOverLifeTime final : public Component {
public:
    explicit DestroyOverLifeTime(float delay) : _delay(delay) {}

private:
    void Start() override;

    float _delay;
};

// The ring on the ground under the local car; out of sight outside play.
class DashDisplay final : public Component {
    void LateUpdate() override;
};

}  // namespace korvalen::arcade

#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvalen {

struct EmitterSettings;
struct RenderQueue;

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle, spin;  // degrees, and degrees a second
    float age, life;
    bool startsBand;  // as part of a trail or a track, it is not joined to the particle before it
};

// Draws particles, oldest first, whose positions `toWorld` takes into the world.
void SubmitParticles(std::span<const Particle> particles, const EmitterSettings& settings, const Mat4& toWorld,
                     RenderQueue& queue);

}  // namespace korvalen

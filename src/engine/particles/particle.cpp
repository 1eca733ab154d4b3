/*
 * Turns live particles into sprites or bands for the render queue. Show works out a particle's
 * place, size and color at its present age, for both kinds. SubmitParticles then either sends a
 * sprite for each particle, shaped by ReachOf, or hands the whole span to SubmitBand, which joins
 * neighbours and so depends on their order.
 */
#include "engine/particles/particle.h"

#include "engine/gpu/texture_cache.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/particles/emitter_settings.h"
#include "engine/render/render_queue.h"

namespace korvalen {
namespace {

using Look = EmitterSettings::Look;

// A particle as it looks at this moment.
struct Shown {
    Vec3 position;
    float radius;
    uint32_t color;
};

template <class Value>
Value Sample(const std::vector<Value>& values, float fraction) {
    // Spreads the values evenly over 0 to 1. For {1, 0.5, 0} and fraction 0.25, the place is 0.5,
    // halfway between the first two values, which gives 0.75. At fraction 1 the index is already
    // the last, and the std::min below keeps its neighbour inside the list.
    const float place = fraction * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

Shown Show(const Particle& particle, const EmitterSettings& settings, const Mat4& toWorld) {
    const float lived = Fraction(particle.age, particle.life);
    return {toWorld * Vec4(particle.position, 1),
            particle.size * Sample(settings.sizeOverLife, lived) * glm::length(Vec3(toWorld[0])) / 2,
            SpriteBatch::Pack(particle.color * Sample(settings.colorOverLife, lived), settings.glow)};
}

// How far a sprite reaches from its centre, to the right and up.
std::pair<Vec3, Vec3> ReachOf(const Particle& particle, float radius, const EmitterSettings& settings,
                              const Mat4& toWorld, const View& view) {
    if (settings.look == Look::Streak) {
        // A w of 0 leaves out the matrix's translation, as this is a direction. It is half the
        // streak: speed 10 and stretch 0.1 reach 0.5 each way, plus the radius added below at both
        // ends.
        const Vec3 way = toWorld * Vec4(particle.velocity * settings.stretch / 2.0F, 0);
        const Vec3 across = Normalized(glm::cross(way, view.Forward()));
        return {across * radius, way + glm::cross(view.Forward(), across) * radius};
    }
    const Quat turn = settings.look == Look::Flake  ? Euler(particle.angle, particle.angle * 0.37F, particle.spin)
                      : settings.look == Look::Flat ? Euler(90, particle.angle, 0)
                                                    : view.rotation * AngleAxis(particle.angle, kForward);
    return {turn * kRight * radius, turn * kUp * radius};
}

void SubmitBand(std::span<const Particle> particles, const EmitterSettings& settings, const Mat4& toWorld,
                const Texture* picture, RenderQueue& queue) {
    const bool isTrack = settings.look == Look::Track;
    std::array<SpriteBatch::Vertex, 2> previous{};
    for (size_t i = 0; i < particles.size(); ++i) {
        const bool joinsPrevious = i > 0 && !particles[i].startsBand;
        const bool joinsNext = i + 1 < particles.size() && !particles[i + 1].startsBand;
        // The flags count as 0 or 1 in the indexes. Inside a band the direction runs from the
        // neighbour before to the one after, which evens out bends; at an end it uses the one
        // neighbour there is.
        const Vec3 along = toWorld * Vec4(particles[i + joinsNext].position - particles[i - joinsPrevious].position, 0);
        const Shown shown = Show(particles[i], settings, toWorld);
        const Vec3 across = Normalized(glm::cross(isTrack ? kUp : queue.view.Forward(), along)) * shown.radius;
        const std::array<SpriteBatch::Vertex, 2> edge{
            {{shown.position - across, shown.color, {0, 0.5F}}, {shown.position + across, shown.color, {1, 0.5F}}}};
        // The first particle of a band only leaves its edge for the next, so three joined
        // particles make two quads.
        if (joinsPrevious)
            (isTrack ? queue.onGround : queue.inAir).AddQuad({previous[0], edge[0], edge[1], previous[1]}, picture);
        previous = edge;
    }
}

}  // namespace

void SubmitParticles(std::span<const Particle> particles, const EmitterSettings& settings, const Mat4& toWorld,
                     RenderQueue& queue) {
    const Texture* picture = settings.picture.empty() ? nullptr : queue.textures.Get(settings.picture).get();
    if (settings.look == Look::Trail || settings.look == Look::Track)
        return SubmitBand(particles, settings, toWorld, picture, queue);
    for (const Particle& particle : particles) {
        const Shown shown = Show(particle, settings, toWorld);
        const auto [right, up] = ReachOf(particle, shown.radius, settings, toWorld, queue.view);
        queue.inAir.AddSprite(shown.position, right, up, shown.color, picture);
    }
}

}  // namespace korvalen

#pragma once

#include <optional>
#include <vector>

#include "engine/particles/emitter_settings.h"
#include "engine/particles/particle.h"
#include "engine/render/drawable.h"

namespace korvalen {

// Makes, moves and draws the particles of one emitter, on scaled time. Deactivating its object clears it.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(EmitterSettings initial) : settings(std::move(initial)) {}

    // Changes hold for the particles to come; a new delay holds from the next Play.
    EmitterSettings settings;

    // Destroys its object once it has been played and nothing at or below it is playing any more.
    bool destroysObjectWhenDone = false;

    void SetStartColor(const Color& color) { settings.colors = {color}; }

    // These act on the systems below its object too. Play begins anew unless the system is emitting already;
    // after Stop, the particles that exist live on.
    void Play();
    void Stop();

    bool IsEmitting() const { return _isEmitting; }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    void Submit(RenderQueue& queue) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void MoveParticles(float deltaTime);
    void Emit(float deltaTime);
    void EmitAlong(Vec3 from, Vec3 to, float deltaTime);
    void AddParticle(Vec3 origin, float age, float opacity = 1);
    float Draw(EmitterSettings::Range range) const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _wasPlayed = false;
    float _roundTime = 0;  // negative during the delay
    bool _burstIsDue = false;
    float _owed = 0;  // the fraction of a particle that is left over from the last frame
    bool _breaksBand = true;
    std::optional<Vec3> _lastPosition;
};

}  // namespace korvalen

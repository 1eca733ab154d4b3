/*
 * Runs one emitter: it ages and moves its particles each frame, adds new ones while emitting and
 * submits them for drawing. Play and Stop act on all systems at and below the object, and Begin
 * resets the state of a round. LateUpdate moves the old particles before Emit adds new ones,
 * because a new particle is already advanced by its own share of the frame.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene.h"

namespace korvalen {
namespace {

constexpr size_t kMostParticles = 1000;

// An object that moves faster has been put somewhere else, and leaves nothing along the way.
constexpr float kTeleportSpeed = 250;

// A track is left on the ground at height 0, by an object that is at most this far above it.
constexpr float kTrackReach = 0.35F;
constexpr float kTrackLift = 0.03F;
constexpr float kFaintestTrack = 0.2F;

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

// Only ends emission; particles already in the air live out their time.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Submit(RenderQueue& queue) {
    // Particles that follow the object are stored in its space and need its matrix here. The
    // others are already in world space.
    if (!_particles.empty())
        SubmitParticles(_particles, settings, settings.followsObject ? Object().WorldMatrix() : Mat4(1), queue);
}

void ParticleSystem::OnEnable() {
    if (settings.playsAtOnce) Begin();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    const float deltaTime = Time().deltaTime;
    // Emission divides by the frame time, so a frame without time is skipped.
    if (deltaTime <= 0) return;
    MoveParticles(deltaTime);
    if (_isEmitting) Emit(deltaTime);

    // _wasPlayed keeps an object whose effect has not begun yet from being destroyed. The check
    // below waits for every system in the tree.
    if (!destroysObjectWhenDone || !_wasPlayed || IsPlaying()) return;
    if (std::ranges::none_of(Object().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying))
        Object().Destroy();
}

void ParticleSystem::Begin() {
    // Playing a system that is still emitting does not restart its round.
    if (_isEmitting) return;
    _isEmitting = _wasPlayed = _burstIsDue = _breaksBand = true;
    // Time below 0 is the delay: a delay of 2 starts at -2. Later rounds start at 0, so they have
    // none.
    _roundTime = -settings.delay;
    _owed = 0;
    _lastPosition.reset();
}

void ParticleSystem::MoveParticles(float deltaTime) {
    // Exponential decay slows a particle equally however the time is cut into frames. Drag 2 over
    // 0.5 seconds keeps exp(-1), about 37%.
    const float keptSpeed = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * keptSpeed - kUp * (settings.gravity * deltaTime);
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float deltaTime) {
    const Vec3 position = Object().Position();
    // The first call has no earlier position and takes the present one, so no way is covered. The
    // position is also kept up to date during the delay, so that emission does not start with a
    // long streak.
    const Vec3 previous = std::exchange(_lastPosition, position).value_or(position);
    _roundTime += deltaTime;
    if (_roundTime < 0) return;

    for (int i = std::exchange(_burstIsDue, false) ? settings.burst : 0; i > 0; --i) AddParticle(position, 0);
    const bool wasPutThere = glm::distance(previous, position) > kTeleportSpeed * deltaTime;
    const bool isOffGround =
        settings.look == EmitterSettings::Look::Track && position.y > kTrackReach * Object().Scale().y;
    if (wasPutThere || isOffGround) {
        _breaksBand = true;
    } else {
        EmitAlong(previous, position, deltaTime);
    }

    if (_roundTime < settings.duration) return;
    _roundTime = 0;
    _isEmitting = _burstIsDue = settings.loops;
}

// Spreads the frame's particles over the frame's way and time, so that a stream stays even at any frame rate.
void ParticleSystem::EmitAlong(Vec3 from, Vec3 to, float deltaTime) {
    // Speed along the object's own right axis, in either direction.
    const float slip = std::abs(glm::dot(to - from, Object().Rotation() * kRight)) / deltaTime;
    const float opacity = settings.fullSlip > 0 ? Lerp(kFaintestTrack, 1.0F, slip / settings.fullSlip) : 1;
    const float amount = settings.perSecond * deltaTime + settings.perDistance * glm::distance(from, to);
    // What is left below 1 carries over to the next frame. With 0.5 owed and an amount of 2, the
    // sum of 2.5 makes particles at earliness 0.75 and 0.25 and leaves 0.5. The earlier one comes
    // first, which keeps the stream oldest first.
    for (_owed += amount; _owed >= 1; --_owed) {
        const float earliness = Fraction(_owed - 1, amount);
        AddParticle(Lerp(to, from, earliness), earliness * deltaTime, opacity);
    }
}

void ParticleSystem::AddParticle(Vec3 origin, float age, float opacity) {
    // Leaves _breaksBand untouched, so a gap is still marked on the next particle that does get
    // made.
    if (_particles.size() >= kMostParticles) return;
    Random& random = GetScene().GetRandom();
    const float tilt = Draw(settings.spread);
    const float bearing = random.Range(0.0F, 360.0F);
    // Read from the right: forward is tilted off the axis, swung around it by a random bearing,
    // and then turned towards the set direction.
    const Vec3 way =
        LookRotation(settings.direction) * AngleAxis(bearing, kForward) * AngleAxis(tilt, kRight) * kForward;
    const Vec3 inBox{random.Value(), random.Value(), random.Value()};

    Particle particle{.position = (inBox - 0.5F) * settings.box + way * settings.radius,
                      .velocity = way * Draw(settings.speed),
                      .color = random.Pick(settings.colors) * kWhite.WithAlpha(opacity),
                      .size = Draw(settings.size),
                      .angle = settings.spin.least == 0 && settings.spin.most == 0 ? 0 : random.Range(0.0F, 360.0F),
                      .spin = Draw(settings.spin),
                      .age = age,
                      .life = Draw(settings.life),
                      .startsBand = std::exchange(_breaksBand, false)};
    // From here on the particle no longer depends on the object. Its scale must go into the size
    // now, as Submit passes an identity matrix for such particles.
    if (!settings.followsObject) {
        const Mat4& toWorld = Object().WorldMatrix();
        particle.position = origin + Vec3(toWorld * Vec4(particle.position, 0));
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particle.size *= Object().Scale().x;
    }
    // Catches up on the part of the frame that the particle has already lived.
    particle.position += particle.velocity * age;
    if (settings.look == EmitterSettings::Look::Track) particle.position.y = kTrackLift;
    _particles.push_back(particle);
}

float ParticleSystem::Draw(EmitterSettings::Range range) const {
    return GetScene().GetRandom().Range(range.least, range.most);
}

}  // namespace korvalen

/*
 * Lays a dark patch with a fading rim below its object, in the queue's ground batch. Height above
 * the ground widens the rim and pales the middle, and one function places all the points on the
 * outline.
 */
#include "engine/render/soft_shadow.h"

#include "engine/math/scalar.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace korvalen {
namespace {

constexpr int kSegments = 20;
// Lifts the patch off the ground, which would otherwise lie at the same depth and flicker through
// it.
constexpr float kLift = 0.04F;
constexpr Color kShade = Color::Rgb(0x04142A);

// At this many of its own widths above the ground, a shadow is as faint and as soft as it gets.
constexpr float kFaintestHeight = 5;

}  // namespace

void SoftShadow::Submit(RenderQueue& queue) {
    const Vec3 position = Object().Position();
    const Vec2 half = size * Object().Scale().x / 2.0F;
    const float ground = groundHeight.value_or(position.y);
    const float remoteness = Fraction(position.y - ground, half.x * 2 * kFaintestHeight);
    const float blur = std::min(half.x, half.y) * Lerp(0.3F, 0.5F, remoteness);
    const uint32_t dark = SpriteBatch::Pack(kShade.WithAlpha(darkness * Lerp(1.0F, 0.7F, remoteness)));

    const bool isRound = size.x == size.y;
    const Vec3 heading = isRound ? Vec3(0) : Normalized(Object().Forward() * Vec3(1, 0, 1));
    // An object facing straight up or down has no heading on the ground, so the default one
    // serves.
    const Vec3 forward = heading == Vec3(0) ? kForward : heading;
    const Vec3 right = glm::cross(kUp, forward);
    const Vec3 centre(position.x, ground + kLift, position.z);
    const auto onRim = [&](int segment, float beyond) {
        // The remainder makes segment 20 land exactly on segment 0, which closes the ring.
        const float angle = glm::radians(360.0F) * static_cast<float>(segment % kSegments) / kSegments;
        Vec2 turn(std::cos(angle), std::sin(angle));
        // Roots push the circle out towards the corners of an oblong: at 45 degrees, 0.71 becomes
        // 0.84.
        if (!isRound) turn = glm::sign(turn) * glm::sqrt(glm::abs(turn));
        turn *= half + beyond;
        return centre + right * turn.x + forward * turn.y;
    };

    for (int i = 0; i < kSegments; ++i) {
        const SpriteBatch::Vertex from{onRim(i, -blur), dark}, to{onRim(i + 1, -blur), dark};
        queue.onGround.AddQuad({from, to, {onRim(i + 1, blur), 0}, {onRim(i, blur), 0}});
        // Each of these quads covers two segments from the centre, so kSegments must be even.
        if (i % 2 == 0) queue.onGround.AddQuad({{{centre, dark}, from, to, {onRim(i + 2, -blur), dark}}});
    }
}

}  // namespace korvalen

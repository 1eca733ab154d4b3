/*
 * Fills the screen behind the scene with a coarse grid of coloured corners, whose colours are
 * blended across each cell. The colours come from the backdrop if the lighting has one, and
 * otherwise from the direction in which the camera looks through each corner. A backdrop's picture
 * is a separate sprite at the same depth, so it relies on being drawn after the grid.
 */
#include "engine/render/background.h"

#include "engine/camera/view.h"
#include "engine/gpu/texture_cache.h"
#include "engine/math/scalar.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_batch.h"

namespace korvalen {
namespace {

// The colours are worked out at the corners of a grid, which leaves the pixels nothing to do.
constexpr int kCells = 16;
constexpr float kFarDepth = 0.9999999F;

// The sine of the angle above the horizon at which the sky has the zenith's colour.
constexpr float kZenithHeight = 0.45F;

Color SkyColor(const Lighting& lighting, const View& view, Vec2 clip) {
    // The field of view is the vertical one; the aspect widens it sideways. With z = 1 this gives
    // the ray through the corner, and the y of its normalized direction is the sine of its height.
    const Vec2 slope = clip * Vec2(view.aspect, 1) * std::tan(glm::radians(view.lens.fieldOfView) / 2);
    const float nearness = 1 - Fraction(Normalized(view.rotation * Vec3(slope, 1)).y, kZenithHeight);
    // Squaring keeps the horizon's colour low in the sky: a nearness of 0.5 leaves it a share of
    // 0.25.
    return Lerp(lighting.zenith, lighting.horizon, nearness * nearness);
}

Color BackdropColor(const Backdrop& backdrop, const View& view, Vec2 clip) {
    const Vec2 place = clip / 2.0F + 0.5F;
    // Scaling x by the aspect measures in screen heights and keeps the glow round: at aspect 2, a
    // quarter of the width is 0.5.
    const float distance = glm::length((place - backdrop.glowCentre) * Vec2(view.aspect, 1));
    const float glow = backdrop.glow.a * (1 - glm::smoothstep(0.0F, backdrop.glowRadius, distance));
    return Lerp(Lerp(backdrop.bottom, backdrop.top, place.y), backdrop.glow.WithAlpha(1), glow);
}

}  // namespace

void AddBackground(SpriteBatch& batch, const Lighting& lighting, const View& view) {
    std::array<std::array<SpriteBatch::Vertex, kCells + 1>, kCells + 1> grid;
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) {
            const Vec2 clip = Vec2(x, y) * (2.0F / kCells) - 1.0F;
            const Color color =
                lighting.backdrop ? BackdropColor(*lighting.backdrop, view, clip) : SkyColor(lighting, view, clip);
            grid[y][x] = {Vec3(clip, kFarDepth), SpriteBatch::Pack(color)};
            // A cell is added at its last corner, when the other three are already filled in; this
            // makes 256 quads.
            if (x > 0 && y > 0) batch.AddQuad({grid[y - 1][x - 1], grid[y][x - 1], grid[y][x], grid[y - 1][x]});
        }
    }
}

void AddBackdropPicture(SpriteBatch& batch, const Lighting& lighting, const View& view, TextureCache& textures) {
    if (!lighting.backdrop || lighting.backdrop->picture.empty()) return;
    const Texture& picture = *textures.Get(lighting.backdrop->picture, {}, {.mipmaps = false});
    // Enlarges one side to cover the screen without distortion: a square picture at aspect 2 gives
    // 0.5, so the width stays 1 and the height becomes 2, with the excess off screen.
    const float widening = picture.Size().Aspect() / view.aspect;
    batch.AddSprite({0, 0, kFarDepth}, kRight * std::max(widening, 1.0F), kUp * std::max(1 / widening, 1.0F),
                    SpriteBatch::Pack(kWhite), &picture);
}

}  // namespace korvalen

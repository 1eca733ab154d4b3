/*
 * Splits a queue's surfaces into solid and see-through ones, leaves out those out of view, and
 * draws each list in its own order. Solid ones go first, since see-through ones test depth but
 * write none. Use sets the uniforms shared by the whole pass when the program changes, and Draw
 * sets those of one surface. The queue, lighting and shaders are held by reference and must
 * outlive the pass.
 */
#include "engine/render/surface_pass.h"

#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/gpu/draw_state.h"
#include "engine/gpu/texture_cache.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_set.h"

namespace korvalen {
namespace {

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// An opaque material at an opacity of 0.5 counts as blending, so a fading mesh changes lists.
bool Blends(const RenderQueue::Surface& surface) {
    const Material& material = *surface.material;
    return material.color.a * surface.opacity < 1 || material.blended || material.glows || material.sticker;
}

// False only when all corners lie beyond the same side of the picture.
bool MayBeInView(const Bounds& bounds, const Mat4& toClip) {
    // Each bit is one side, and it survives only if all eight corners are beyond that side.
    // Comparing with w instead of dividing by it keeps corners behind the camera right. The far
    // side has no bit, so distance alone hides nothing.
    unsigned sidesBeyond = ~0U;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 p = toClip * Vec4(bounds.CornerAt(corner), 1);
        sidesBeyond &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4;
    }
    return sidesBeyond == 0;
}

}  // namespace

SurfacePass::SurfacePass(const RenderQueue& queue, const Lighting& lighting, ShaderSet& shaders)
    : _queue(queue), _lighting(lighting), _shaders(shaders), _toClip(queue.view.WorldToClip()) {
    for (const RenderQueue::Surface& surface : queue.surfaces) {
        const Bounds& bounds = surface.mesh->LocalBounds();
        const Mat4& toWorld = *surface.toWorld;
        // A matrix with a determinant of 0 has no inverse, which Draw needs for the normals.
        if (glm::determinant(glm::mat3(toWorld)) == 0 || !MayBeInView(bounds, _toClip * toWorld)) continue;
        // Measuring to the far side puts a floor or a wall behind the small things that stand before it.
        const float distance = glm::distance(Vec3(toWorld * Vec4(bounds.Centre(), 1)), queue.view.position) +
                               glm::length(glm::mat3(toWorld) * bounds.Size()) / 2;
        (Blends(surface) ? _seeThrough : _solid).push_back({&surface, distance});
    }
}

void SurfacePass::DrawSolid() {
    // A tie keeps the queue's order, in which the surfaces lie.
    std::ranges::sort(_solid, {}, [](const Entry& entry) {
        // False sorts before true, so glossy surfaces lead. Within each group near ones come
        // first, which lets the depth test drop what they hide.
        return std::tuple(entry.surface->material->shading != Shading::Glossy, entry.distance, entry.surface);
    });
    _program = nullptr;
    for (const Entry& entry : _solid) Draw(*entry.surface, false);
}

void SurfacePass::DrawSeeThrough() {
    // A sticker lies on a solid surface, so whatever else shows at its pixels is in front of it.
    std::ranges::sort(_seeThrough, {}, [](const Entry& entry) {
        // Stickers lead, then the farthest come first, so that nearer surfaces blend over them.
        return std::tuple(!entry.surface->material->sticker, -entry.distance, entry.surface);
    });
    // Sprites may have been flushed since DrawSolid with programs of their own, so the next Use
    // must bind again.
    _program = nullptr;
    for (const Entry& entry : _seeThrough) Draw(*entry.surface, true);
}

void SurfacePass::Draw(const RenderQueue::Surface& surface, bool blends) {
    const Material& material = *surface.material;
    const glm::mat3 linear(*surface.toWorld);
    // Mirroring turns the winding round, and culling would then remove the front faces.
    const bool isMirrored = glm::determinant(linear) < 0;
    Apply({.blend = blends,
           .testDepth = true,
           .writeDepth = !blends,
           .cullBackFaces = !material.twoSided && !isMirrored});

    Use(_shaders.ForSurfaces(material.shading, !material.texture.empty()));
    _program->Set("toWorld", *surface.toWorld);
    // Keeps normals upright on the surface under uneven scale: a scale of (2, 1, 1) halves a
    // normal's x instead of doubling it.
    _program->Set("normalToWorld", glm::transpose(glm::inverse(linear)));
    _program->Set("color", Vec4(Rgb(material.color), material.color.a * surface.opacity));
    _program->Set("cover", material.glows ? 0.0F : 1.0F);
    _program->Set("gloss", Vec3(material.highlight, material.reflection, material.rim));
    if (!material.texture.empty()) _queue.textures.Get(material.texture, {}, {.repeat = !material.sticker})->Bind();
    surface.mesh->Draw(surface.slot);
}

void SurfacePass::Use(const ShaderProgram& program) {
    // The exchange remembers the new program while testing the old, so neighbours in the list with
    // the same program share one setup.
    if (std::exchange(_program, &program) == &program) return;
    program.Use();
    program.Set("toClip", _toClip);
    program.Set("eye", _queue.view.position);
    program.Set("towardSun", Normalized(_lighting.towardSun));
    program.Set("sun", Rgb(_lighting.sun));
    program.Set("ambientAbove", Rgb(_lighting.ambientAbove));
    program.Set("ambientBelow", Rgb(_lighting.ambientBelow));
    program.Set("zenith", Rgb(_lighting.zenith));
    program.Set("horizon", Rgb(_lighting.horizon));
    program.Set("ground", Rgb(_lighting.ground));
    program.Set("haze", Vec2(_lighting.hazeStart, _lighting.hazeEnd));
}

}  // namespace korvalen

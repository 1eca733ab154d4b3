/*
 * Gathers what a scene's drawables submit into one queue and draws it in layers: solid surfaces,
 * background, ground sprites, see-through surfaces, air sprites and, in Draw alone, the sprites on
 * top. Draw and Photograph share the queue and DrawQueue, so both clear the surfaces and set the
 * view before drawing. Sprite batches empty themselves when flushed, but the surface list keeps
 * its pointers until the next clear.
 */
#include "engine/render/renderer.h"

#include "engine/camera/camera.h"
#include "engine/gpu/draw_state.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/texture_cache.h"
#include "engine/math/rotation.h"
#include "engine/render/background.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_set.h"
#include "engine/render/surface_pass.h"

namespace korvalen {
namespace {

constexpr float kPhotoFieldOfView = 22;
constexpr float kPhotoMargin = 1.04F;

// An inactive child cuts off its whole branch. The object passed in is not tested itself, which
// lets Photograph take an inactive one.
template <class Kind>
void Gather(const SceneObject& object, RenderQueue& queue) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        auto* drawable = dynamic_cast<Kind*>(component.get());
        if (drawable && drawable->IsEnabled()) drawable->Submit(queue);
    }
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        if (child->IsActive()) Gather<Kind>(*child, queue);
    }
}

// The nearest view from that direction which holds all the surfaces.
View Framing(const std::vector<RenderQueue::Surface>& surfaces, const Quat& rotation, float aspect) {
    std::vector<Vec3> points;
    Bounds bounds;
    for (const RenderQueue::Surface& surface : surfaces) {
        for (Vec3 point : surface.mesh->Points(surface.slot)) {
            // Points are kept in the camera's axes, so x and y run along the picture's sides and z
            // is depth.
            bounds.Include(points.emplace_back(Inverse(rotation) * Vec3(*surface.toWorld * Vec4(point, 1))));
        }
    }

    View view{.rotation = rotation, .lens = {.fieldOfView = kPhotoFieldOfView}, .aspect = aspect};
    const Vec2 slope = Vec2(aspect, 1) * view.HalfHeightAt(1) / kPhotoMargin;
    float distance = 0;
    for (Vec3 point : points) {
        const Vec3 offset = point - bounds.Centre();
        // A point fits when |x| / slope.x <= distance + z. With a slope of 0.2, a point at x = 1,
        // z = -0.5 needs a distance of 5 + 0.5 = 5.5.
        distance =
            std::max({distance, std::abs(offset.x) / slope.x - offset.z, std::abs(offset.y) / slope.y - offset.z});
    }
    view.position = rotation * (bounds.Centre() - kForward * distance);
    // The floor keeps the near plane off zero when all points coincide and the distance stays 0.
    view.lens.nearest = std::max(distance / 4, 0.01F);
    return view;
}

// The lamp goes round with the camera.
Lighting StudioLighting(float yaw) {
    Lighting lighting;
    lighting.towardSun = Euler(0, yaw, 0) * lighting.towardSun;
    return lighting;
}

}  // namespace

struct Renderer::Parts {
    Parts(const AssetStore& assets, Fonts& fonts) : textures(assets), queue{textures, fonts} {}

    // Declared before the queue, which holds a reference to it: members are built in this order.
    TextureCache textures;
    RenderQueue queue;
    ShaderSet shaders;
    SpriteBatch background;
    EdgeSmoother edgeSmoother;
};

Renderer::Renderer(const AssetStore& assets, Fonts& fonts) : _parts(std::make_unique<Parts>(assets, fonts)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene, PixelSize size) {
    RenderQueue& queue = _parts->queue;
    const Camera* camera = Camera::Current(scene);
    const Environment* environment = Environment::Current(scene);
    // Set before gathering, because Text3D reads the view in its Submit.
    queue.view = camera ? camera->GetView(size.Aspect()) : View{.aspect = size.Aspect()};
    queue.surfaces.clear();
    if (camera) Gather<Drawable>(scene.Root(), queue);

    const auto drawWorld = [&] { DrawQueue(environment ? environment->lighting : Lighting(), true); };
    if (queue.surfaces.empty()) {
        drawWorld();
    } else {
        _parts->edgeSmoother.Draw(size, _parts->shaders, drawWorld);
    }

    // Comes after the smoothing, so that text is not blurred with the edges.
    Apply({});
    queue.onTop.Flush(_parts->shaders, queue.view.WorldToClip());
}

Bitmap Renderer::Photograph(const SceneObject& subject, PixelSize size, Vec3 cameraAngles) {
    RenderQueue& queue = _parts->queue;
    queue.surfaces.clear();
    // MeshRenderer's Submit does not read the view, which cannot be set until Framing has the
    // surfaces.
    Gather<MeshRenderer>(subject, queue);
    if (queue.surfaces.empty()) return Bitmap(size);
    queue.view = Framing(queue.surfaces, Euler(cameraAngles), size.Aspect());

    const TargetKeeper keeper;
    const RenderTarget target({size.width * 2, size.height * 2});
    target.Bind();
    DrawQueue(StudioLighting(cameraAngles.y), false);
    return Halved(target.ReadPixels());
}

void Renderer::DrawQueue(const Lighting& lighting, bool withBackground) {
    // These names bind by position, so they must follow the order of the members in Parts.
    auto& [textures, queue, shaders, background, edgeSmoother] = *_parts;
    ClearTarget(Vec4(0));
    SurfacePass surfaces(queue, lighting, shaders);
    surfaces.DrawSolid();

    if (withBackground) {
        // The solid surfaces have written their depth by now, so the background fills just the
        // gaps they leave. Its corners are already in clip space, hence the identity matrix.
        Apply({.blend = false, .testDepth = true});
        AddBackground(background, lighting, queue.view);
        background.Flush(shaders, Mat4(1));
        Apply({.testDepth = true});
        AddBackdropPicture(background, lighting, queue.view, textures);
        background.Flush(shaders, Mat4(1));
    }

    const Mat4 toClip = queue.view.WorldToClip();
    Apply({.testDepth = true});
    queue.onGround.Flush(shaders, toClip);
    surfaces.DrawSeeThrough();
    // Set again because DrawSeeThrough applies a state of its own for each surface.
    Apply({.testDepth = true});
    queue.inAir.Flush(shaders, toClip);
}

}  // namespace korvalen

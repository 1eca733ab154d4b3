/*
 * Holds the shader sources and builds each program variant when it is first asked for, keeping it
 * for later calls. Surfaces and sprites share one fragment shader, and the LIT, GLOSSY and
 * TEXTURED switches cut the sources down to what a variant needs. Colours travel multiplied by
 * their alpha, so one with an alpha of 0 can still add light to what is behind it.
 */
#include "engine/render/shader_set.h"

#include <fmt/core.h>

// A software rasteriser pays for every instruction of every pixel, so whatever can be is worked out at the corners.
namespace korvalen {
namespace {

// A normal pointing up takes ambientAbove, one pointing down ambientBelow, and a level one an even
// mix. With a haze of (20, 60), a corner 30 away is a quarter of the way to the horizon colour. A
// cover of 0 clears the alpha but keeps the colour. GLOSSY reads `facing`, which exists only under
// LIT, so the two must be switched on together.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;
uniform mat4 toClip, toWorld;
uniform mat3 normalToWorld;
uniform vec4 color;
uniform vec3 eye, towardSun, sun, ambientAbove, ambientBelow, horizon;
uniform vec2 haze;
uniform float cover;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#if GLOSSY
out vec3 vNormal, vToEye;
#endif

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    gl_Position = toClip * world;
    vec4 surface = color * tint;
    vec3 toEye = eye - world.xyz;
#if LIT
    vec3 facing = normalize(normalToWorld * normal);
    surface.rgb *= mix(ambientBelow, ambientAbove, facing.y * 0.5 + 0.5) + sun * max(dot(facing, towardSun), 0.0);
    surface.rgb = mix(surface.rgb, horizon, clamp((length(toEye) - haze.x) / (haze.y - haze.x), 0.0, 1.0));
#endif
    vColor = vec4(surface.rgb, cover) * surface.a;
#if TEXTURED
    vUv = uv;
#endif
#if GLOSSY
    vNormal = facing;
    vToEye = normalize(toEye);
#endif
})";

// The colour is passed on as it comes, since SpriteBatch::Pack has already multiplied it by its
// alpha.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 toClip;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vColor = color;
#if TEXTURED
    vUv = uv;
#endif
})";

// Repeated products stand in for powers: grazing is cubed, so 0.5 becomes 0.125, and sheen * sheen
// is sunward to the eighth. The normal is normalized again because interpolating between corners
// shortens it. Reflection and shine are scaled by result.a, as white is (a, a, a) in a colour
// multiplied by its alpha.
constexpr const char* kFragment = R"(
in vec4 vColor;
out vec4 result;
#if TEXTURED
uniform sampler2D picture;
in vec2 vUv;
#endif
#if GLOSSY
uniform vec3 towardSun, zenith, horizon, ground;
uniform vec3 gloss;  // highlight, reflection, rim
in vec3 vNormal, vToEye;
#endif

void main() {
    result = vColor;
#if TEXTURED
    result *= texture(picture, vUv);
#endif
#if GLOSSY
    vec3 facing = normalize(vNormal);
    vec3 mirrored = reflect(-normalize(vToEye), facing);
    float grazing = 1.0 - clamp(dot(facing, vToEye), 0.0, 1.0);
    grazing *= grazing * grazing;
    vec3 sky = mix(ground, mix(horizon, zenith, max(mirrored.y, 0.0)), smoothstep(-0.1, 0.15, mirrored.y));
    float sunward = max(dot(mirrored, towardSun), 0.0);
    float sheen = sunward * sunward;
    sheen *= sheen;
    float shine = gloss.x * (0.7 * smoothstep(0.955, 0.985, sunward) + 0.25 * sheen * sheen) + gloss.z * grazing;
    result.rgb = mix(result.rgb, sky * result.a, gloss.y * (0.4 + 0.6 * grazing));
    result.rgb += (result.a - result.rgb) * min(shine, 1.0);
#endif
})";

// Positions run from -1 to 1 across the screen and become texture coordinates from 0 to 1.
constexpr const char* kScreenVertex = R"(
layout(location = 0) in vec2 position;
out vec2 vUv;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = position * 0.5 + 0.5;
})";

// Finds which way an edge runs from the brightness at three points round the pixel, and blurs along it.
constexpr const char* kEdgeSmoothing = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 vUv;
out vec4 result;

float BrightnessAt(float x, float y) {
    return dot(textureLod(picture, vUv + vec2(x, y) * texel, 0.0).rgb, vec3(0.35, 0.5, 0.15));
}

void main() {
    float left = BrightnessAt(-0.6, -0.35);
    float right = BrightnessAt(0.6, -0.35);
    float above = BrightnessAt(0.0, 0.7);
    vec2 along = vec2(left + right - 2.0 * above, 1.75 * (right - left));
    along *= texel * 0.6 / (max(abs(along.x), abs(along.y)) + 0.03);
    result = (textureLod(picture, vUv + along, 0.0) + textureLod(picture, vUv - along, 0.0)) * 0.5;
})";

// The sources test values with #if, so each switch is written as 0 or 1. Glossy also sets LIT, as
// it differs from Unlit.
std::string Switches(Shading shading, bool textured) {
    return fmt::format("#define LIT {:d}\n#define GLOSSY {:d}\n#define TEXTURED {:d}", shading != Shading::Unlit,
                       shading == Shading::Glossy, textured);
}

}  // namespace

// The arguments are used as indices, so a Shading value above 2 would need a longer _surfaces. A
// filled slot is not replaced, which keeps the address steady for SurfacePass to compare.
const ShaderProgram& ShaderSet::ForSurfaces(Shading shading, bool textured) {
    std::optional<ShaderProgram>& program = _surfaces[static_cast<size_t>(shading)][textured];
    return program ? *program : program.emplace(kSurfaceVertex, kFragment, Switches(shading, textured));
}

const ShaderProgram& ShaderSet::ForSprites(bool textured) {
    std::optional<ShaderProgram>& program = _sprites[textured];
    return program ? *program : program.emplace(kSpriteVertex, kFragment, Switches(Shading::Unlit, textured));
}

const ShaderProgram& ShaderSet::ForEdgeSmoothing() {
    return _edgeSmoothing ? *_edgeSmoothing : _edgeSmoothing.emplace(kScreenVertex, kEdgeSmoothing);
}

}  // namespace korvalen

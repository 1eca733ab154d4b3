/*
 * Collects vertices, indices and runs of equal material on the processor, and hands them to the
 * graphics card in one upload when flushed. Use opens a run at the current end of the indices, and
 * the triangles added afterwards belong to it until the next one opens. Flush draws the runs in
 * order, which keeps later triangles over earlier ones. Use has to come before the first triangle,
 * since indices ahead of the first run are not drawn.
 */
#include "engine/ui/paint/triangle_batch.h"

#include <cmath>
#include <cstddef>

#include "engine/gpu/draw_state.h"
#include "engine/gpu/shader_program.h"
#include "engine/gpu/texture.h"
#include "engine/gpu/triangle_buffer.h"

namespace korvalen::ui {
namespace {

// Takes pixels to the range from -1 to 1: on a screen 1280 wide, x = 320 becomes -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 screenSize;
out vec2 vCoordinates;
out vec4 vColor;
flat out float vGrey;
void main() {
    vCoordinates = coordinates;
    vColor = color;
    vGrey = grey;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kPlainShader = R"(
in vec4 vColor;
out vec4 result;
void main() { result = vColor; })";

// The grey weights add up to 1, so a white texel stays white and lets the vertex colour through
// unchanged.
constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 vCoordinates;
in vec4 vColor;
flat in float vGrey;
out vec4 result;
void main() {
    vec4 texel = texture(picture, vCoordinates);
    result = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), vGrey), texel.a) * vColor;
})";

// Rounds the edges and not the size, so clips that share an edge still meet: 10.4 to 20.6 becomes
// 10 to 21, a width of 11.
void ClipTo(const Box& clip) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const int x = whole(clip.min.x), y = whole(clip.min.y);
    SetScissor(x, y, {whole(clip.max.x) - x, whole(clip.max.y) - y});
}

}  // namespace

// Needs a context, so it is made by the first Flush and not with the batch. The attributes follow
// the order of the shader's locations.
struct TriangleBatch::Gpu {
    ShaderProgram plain{kVertexShader, kPlainShader};
    ShaderProgram textured{kVertexShader, kTexturedShader};
    TriangleBuffer buffer{sizeof(Vertex),
                          {{2, offsetof(Vertex, position)},
                           {2, offsetof(Vertex, coordinates)},
                           {4, offsetof(Vertex, color), VertexAttribute::Type::UnitByte},
                           {1, offsetof(Vertex, grey)}},
                          TriangleBuffer::Usage::Stream};
};

// Defined here, where Gpu is complete, as its unique_ptr requires.
TriangleBatch::TriangleBatch() = default;
TriangleBatch::~TriangleBatch() = default;

void TriangleBatch::Use(const Material& material) {
    // Asking for the same material again extends its run and costs no draw call.
    if (_runs.empty() || _runs.back().material != material) _runs.push_back({material, _indices.size()});
}

uint32_t TriangleBatch::Add(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

// Materials hold bare pointers, so their textures must still be alive here.
void TriangleBatch::Flush(Vec2 screenSize) {
    if (!_gpu) _gpu = std::make_unique<Gpu>();
    _gpu->buffer.Upload(_vertices, _indices);
    for (const ShaderProgram* program : {&_gpu->plain, &_gpu->textured}) {
        program->Use();
        program->Set("screenSize", screenSize);
    }

    for (size_t index = 0; index < _runs.size(); ++index) {
        const auto& [material, first] = _runs[index];
        // A run ends where the next begins: runs from 0 and 36 among 60 indices draw 36 and then
        // 24.
        const size_t end = index + 1 < _runs.size() ? _runs[index + 1].firstIndex : _indices.size();
        Apply({.blend = material.blends});
        ClipTo(material.clip);
        (material.texture ? _gpu->textured : _gpu->plain).Use();
        if (material.texture) material.texture->Bind();
        _gpu->buffer.Draw(first, end - first);
    }
    // Otherwise the last run's clip would also cut whatever is drawn next.
    ClearScissor();

    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace korvalen::ui

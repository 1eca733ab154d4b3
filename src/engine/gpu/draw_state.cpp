/*
 * Sets GL state that outlasts a draw call: Apply writes every field of a DrawState, so none
 * carries over from the one before, while clearing and the scissor are handled apart from it.
 */
#include "engine/gpu/draw_state.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/vec4.hpp>

namespace korvalen {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

void Apply(const DrawState& state) {
    Switch(GL_BLEND, state.blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.testDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.writeDepth);
    Switch(GL_CULL_FACE, state.cullBackFaces);
    glFrontFace(GL_CW);
}

void ClearTarget(const glm::vec4& color) {
    // glClear obeys the depth mask, which Apply may have turned off.
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetScissor(int x, int y, PixelSize size) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size; zero lets nothing through.
    glScissor(x, y, std::max(size.width, 0), std::max(size.height, 0));
}

void ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace korvalen

// OpenGL renderer backend: draws engine::ParticleSimulator's sprites.

#include "platform/backends/gl/particle_renderer.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/transform.h"

namespace engine {

// Each attribute describes one member of Vertex by its float count and byte offset, so a change to
// that struct must be repeated here.
ParticleRenderer::ParticleRenderer() : program_({"particle.vert"}, {"particle.frag"}) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    stream_.Attribute(0, 3, offsetof(Vertex, position), stride);
    stream_.Attribute(1, 2, offsetof(Vertex, corner), stride);
    stream_.Attribute(2, 4, offsetof(Vertex, color), stride);
    stream_.Attribute(3, 2, offsetof(Vertex, shape), stride);
}

std::size_t ParticleRenderer::Draw(const Camera& camera,
                                   const std::vector<ParticleSprite>& sprites) {
    if (sprites.empty()) return 0;
    const vec3 right = camera.transform().right();
    const vec3 up = camera.transform().up();
    vertices_.clear();
    for (const ParticleSprite& s : sprites) {
        // Half the size, since the corners lie one axis to either side of the centre. With size 2
        // and rotation 0, c is 1 and n is 0, so the quad spans one unit each way along right and
        // up; a quarter turn makes axisA point up and axisB point left.
        const float c = std::cos(s.rotation) * s.size * 0.5f;
        const float n = std::sin(s.rotation) * s.size * 0.5f;
        const vec3 axisA = right * c + up * n;
        const vec3 axisB = up * c - right * n;
        // Carried per vertex rather than as uniforms, so sprites of different shapes share the one
        // draw.
        const vec2 shape{static_cast<float>(s.shape), s.additive ? 1.0f : 0.0f};
        const Vertex corners[4] = {{s.position - axisA - axisB, {-1, -1}, s.color, shape},
                                   {s.position + axisA - axisB, {1, -1}, s.color, shape},
                                   {s.position + axisA + axisB, {1, 1}, s.color, shape},
                                   {s.position - axisA + axisB, {-1, 1}, s.color, shape}};
        // Two triangles, 0-1-2 and 0-2-3, share the diagonal: six vertices a sprite, so 10 sprites
        // return 60.
        vertices_.insert(vertices_.end(),
                         {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
    program_.Use();
    const glm::mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glEnable(GL_BLEND);
    // The source is added whole and its alpha dims what lies beneath, so a pixel put out with
    // alpha 0 is purely added light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Solids still hide particles, but particles do not hide one another, as they are not sorted
    // by depth.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    stream_.Draw(vertices_);
    glDepthMask(GL_TRUE);
    return vertices_.size();
}

}  // namespace engine

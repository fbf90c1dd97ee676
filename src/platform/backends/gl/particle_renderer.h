// OpenGL renderer backend: draws engine::ParticleSimulator's sprites.
#pragma once

#include <vector>

#include "platform/backends/gl/gl_api.h"
#include "platform/backends/gl/shader_program.h"
#include "platform/backends/gl/vertex_stream.h"
#include "platform/render/camera.h"
#include "platform/render/particle_simulator.h"

namespace engine {

// Draws particles as quads facing the camera, all in one draw.
class ParticleRenderer {
public:
    ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // The number of vertices sent.
    std::size_t Draw(const Camera& camera, const std::vector<ParticleSprite>& sprites);

private:
    struct Vertex {
        vec3 position;
        vec2 corner;
        vec4 color;
        vec2 shape;  // shape, additive
    };

    ShaderProgram program_;
    VertexStream stream_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine

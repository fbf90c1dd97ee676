// OpenGL renderer backend: draws a whole frame (background, scene, particles, UI) and reads it back
// for screen capture.
#pragma once

#include <optional>

#include "platform/backends/gl/gl_api.h"
#include "platform/backends/gl/particle_renderer.h"
#include "platform/backends/gl/scene_renderer.h"
#include "platform/backends/gl/shader_program.h"
#include "platform/backends/gl/ui_renderer.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_simulator.h"
#include "platform/render/screen_capture.h"

namespace engine {

// Draws one whole frame of the running host into the current OpenGL context: the main
// camera's background, the scene, the particles, then the UI on top.
class FrameRenderer {
public:
    // Needs a current OpenGL 3.3 context; throws when a shader does not build.
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // pressed is the button shown held down.
    void Draw(const ParticleSimulator& particles, const GameObject* pressed) {
        Prepare(particles, pressed);
        Submit();
    }
    // The frame's own work: gathers what the scene, the particles and the UI show.
    void Prepare(const ParticleSimulator& particles, const GameObject* pressed);
    // Sends the prepared frame to OpenGL.
    void Submit();
    // The prepared frame would show something else than the one prepared before it.
    bool pictureChanged() const { return pictureChanged_; }
    // Vertices the last submitted frame sent through the pipeline.
    std::size_t verticesSent() const { return verticesSent_; }
    // The frame as drawn so far, read back from the screen.
    CapturedImage Capture() const;

private:
    // What the frame is seen through: the screen, and where the camera shows the scene from.
    struct View {
        glm::ivec2 screen{0};
        bool camera = false;
        glm::mat4 viewProjection{1.0f};
        vec3 position{0.0f};
        Color background{0.0f};

        bool operator==(const View&) const = default;
    };

    void DrawBackground(const Camera* camera);

    ShaderProgram background_;
    GLuint emptyVertexArray_ = 0;
    SceneRenderer scene_;
    ParticleRenderer particleRenderer_;
    UiRenderer ui_;
    const Camera* camera_ = nullptr;
    const ParticleSimulator* particles_ = nullptr;
    std::optional<View> view_;
    bool particlesShown_ = false;
    bool pictureChanged_ = true;
    std::size_t verticesSent_ = 0;
};

}  // namespace engine

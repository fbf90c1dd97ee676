// OpenGL renderer backend: draws a whole frame (background, scene, particles, UI) and reads it back
// for screen capture.
#pragma once

#include <epoxy/gl.h>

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
    void Draw(const ParticleSimulator& particles, const GameObject* pressed);
    // The frame as drawn so far, read back from the screen.
    CapturedImage Capture() const;

private:
    void DrawBackground(const Camera* camera);

    ShaderProgram background_;
    GLuint emptyVertexArray_ = 0;
    SceneRenderer scene_;
    ParticleRenderer particleRenderer_;
    UiRenderer ui_;
};

}  // namespace engine

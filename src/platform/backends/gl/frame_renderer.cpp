// OpenGL renderer backend: draws a whole frame (background, scene, particles, UI) and reads it back
// for screen capture.

#include "platform/backends/gl/frame_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/screen.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

namespace {

const Color kNoCamera{0.05f, 0.05f, 0.07f, 1.0f};

}  // namespace

FrameRenderer::FrameRenderer() : background_({"background.vert"}, {"background.frag"}) {
    glGenVertexArrays(1, &emptyVertexArray_);
}

FrameRenderer::~FrameRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Drawn behind what the scene has drawn already, so only the pixels left free are shaded.
void FrameRenderer::DrawBackground(const Camera* camera) {
    const Color color = camera ? camera->backgroundColor : kNoCamera;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The full-screen triangle is wound for OpenGL's axes, not the game's mirrored ones.
    glDisable(GL_CULL_FACE);
    background_.Use();
    glUniform4fv(background_.Uniform("uColor"), 1, glm::value_ptr(color));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void FrameRenderer::Prepare(const ParticleSimulator& particles, const GameObject* pressed) {
    camera_ = Camera::main();
    particles_ = &particles;
    const bool sceneChanged = camera_ && scene_.Prepare(*camera_);
    const bool uiChanged = ui_.Prepare(BuildUiDrawList(pressed));
    View view{.screen = ScreenSize()};
    if (camera_) {
        view.camera = true;
        view.viewProjection = camera_->ViewProjection();
        view.position = camera_->transform().position();
        view.background = camera_->backgroundColor;
    }
    // Particles move every frame they are shown, and their last frame leaves them out.
    const bool particlesShown = !particles.Sprites().empty();
    pictureChanged_ =
        sceneChanged || uiChanged || view != view_ || particlesShown || particlesShown_;
    view_ = view;
    particlesShown_ = particlesShown;
}

void FrameRenderer::Submit() {
    const glm::ivec2 size = ScreenSize();
    glViewport(0, 0, size.x, size.y);
    // The game's axes are mirrored against OpenGL's, which turns every winding around.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const auto clear = [] {
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    verticesSent_ = 3;
    if (camera_) {
        verticesSent_ += scene_.DrawOpaque(*camera_, {clear, [this] { DrawBackground(camera_); }});
        verticesSent_ += scene_.DrawSeeThrough(*camera_);
        verticesSent_ += particleRenderer_.Draw(*camera_, particles_->Sprites());
    } else {
        clear();
        DrawBackground(nullptr);
    }
    verticesSent_ += ui_.Draw();
}

CapturedImage FrameRenderer::Capture() const {
    const glm::ivec2 size = ScreenSize();
    CapturedImage image{size.x, size.y, {}};
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (size.y - 1 - y)), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

}  // namespace engine

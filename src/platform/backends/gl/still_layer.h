#pragma once

#include <glm/vec2.hpp>

#include "platform/backends/gl/gl_api.h"
#include "platform/backends/gl/shader_program.h"

namespace engine {

// A picture with its depth, kept off screen: what stood still last frame is drawn into it once
// and laid over the screen each frame after, colour and depth, so that a frame's cost follows
// what moves rather than what is on the board.
class StillLayer {
public:
    StillLayer();
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // False once the layer could not be made; everything is then drawn directly.
    bool usable() const { return usable_; }
    // Makes the layer the drawing target, cleared, at the screen's size.
    void BeginRedraw(glm::ivec2 size);
    // Returns drawing to the screen.
    void EndRedraw();
    // Lays the layer's colour and depth over the whole screen.
    void Show();

private:
    bool Create(glm::ivec2 size);
    void Release();

    ShaderProgram program_;
    GLuint emptyVertexArray_ = 0;
    bool usable_ = true;
    glm::ivec2 size_{0};
    GLint screen_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace engine

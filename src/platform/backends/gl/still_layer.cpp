/*
 * Keeps a colour and a depth texture in a framebuffer and copies both onto the screen with one
 * triangle. BeginRedraw notes the framebuffer in use and switches to the layer, the caller draws,
 * EndRedraw switches back, and Show lays the result down. The caller must look at usable() after
 * BeginRedraw, since a failed Create leaves the screen as the target with nothing cleared.
 */
#include "platform/backends/gl/still_layer.h"

namespace engine {

namespace {

GLuint Texture(GLint internalFormat, glm::ivec2 size, GLenum format, GLenum type) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.x, size.y, 0, format, type, nullptr);
    // The default minifying filter wants mipmaps, which are not made here, so the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

StillLayer::StillLayer() : program_({"background.vert"}, {"still_layer.frag"}) {
    glGenVertexArrays(1, &emptyVertexArray_);
}

StillLayer::~StillLayer() {
    Release();
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

// GL ignores the name 0, so this also works before the first Create; the zero size makes a later
// BeginRedraw build the layer anew.
void StillLayer::Release() {
    glDeleteTextures(1, &depth_);
    glDeleteTextures(1, &color_);
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

bool StillLayer::Create(glm::ivec2 size) {
    Release();
    color_ = Texture(GL_RGBA8, size, GL_RGBA, GL_UNSIGNED_BYTE);
    depth_ = Texture(GL_DEPTH_COMPONENT24, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
    size_ = size;
    return complete;
}

void StillLayer::BeginRedraw(glm::ivec2 size) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen_);
    if (size != size_ && !Create(size)) {
        usable_ = false;
        Release();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // glClear obeys the depth mask: with writing left off, the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void StillLayer::EndRedraw() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
}

// One triangle over the screen copies each pixel's colour and depth; a copy between
// framebuffers would need the screen's exact depth format, which is not known everywhere.
void StillLayer::Show() {
    glEnable(GL_DEPTH_TEST);
    // Depth is written only while the test is on, so it is enabled but lets each pixel pass.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glUniform1i(program_.Uniform("uColor"), 0);
    glUniform1i(program_.Uniform("uDepth"), 1);
    // The core profile does not draw without a vertex array bound, even when no attributes are
    // read.
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace engine

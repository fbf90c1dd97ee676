#include "platform/backends/gl/frame_fence.h"

namespace engine {

namespace {

// Long enough for any frame; a driver that never signals cannot hang the game.
constexpr GLuint64 kLongestWaitNs = 1'000'000'000;

}  // namespace

FrameFence::~FrameFence() {
    if (previous_) glDeleteSync(previous_);
}

void FrameFence::Place() {
    if (previous_) {
        glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
        glDeleteSync(previous_);
    }
    previous_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace engine

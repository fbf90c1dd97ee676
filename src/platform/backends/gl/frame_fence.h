// OpenGL renderer: a bound on the frames queued to the driver where nothing else bounds them.
#pragma once

#include "platform/backends/gl/gl_api.h"

namespace engine {

// Keeps the frames in flight to two, as a swap chain does: each frame waits for the fence
// placed after the one before it. Needed where presenting does not wait (an offscreen
// display, whose software renderer would otherwise queue frame after frame in memory).
class FrameFence {
public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // After a frame's drawing commands: waits for the previous frame, then fences this one.
    void Place();

private:
    GLsync previous_ = nullptr;
};

}  // namespace engine

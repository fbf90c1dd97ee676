#pragma once

#include <functional>

#include "platform/host/host.h"

namespace engine {

// Drives a host without a window: frames of given durations with injected input, so that
// every run is deterministic. Tests and the level tool use it.
class HeadlessDriver {
public:
    static constexpr float kDefaultFrame = 1.0f / 60.0f;

    explicit HeadlessDriver(Host& host) : host_(host) {}

    Host& host() { return host_; }
    InputState& input() { return host_.input(); }

    // One frame with the input as it stands; the frame's one-shot input is then cleared.
    void Frame(float duration = kDefaultFrame);
    void Frames(int count, float duration = kDefaultFrame);
    // Runs frames until at least the given game time has passed.
    void RunFor(float seconds, float duration = kDefaultFrame);
    // Runs frames until done() holds or the time runs out; true when done() held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds,
                  float duration = kDefaultFrame);

    // A drag of the primary pointer: down at from, moved by delta over the given frames
    // (held), then released in the following frame.
    void Drag(vec2 from, vec2 delta, int moveFrames = 1, float duration = kDefaultFrame);

private:
    Host& host_;
};

}  // namespace engine

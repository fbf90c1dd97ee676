/*
 * Advances a host by whole frames and feeds it pointer input between them. All stepping goes
 * through Frame, and the timed loops read the host's clock instead of adding up durations
 * themselves.
 */
#include "platform/host/headless_driver.h"

namespace engine {

void HeadlessDriver::Frame(float duration) {
    host_.RunFrame(duration);
}

void HeadlessDriver::Frames(int count, float duration) {
    for (int i = 0; i < count; ++i)
        Frame(duration);
}

void HeadlessDriver::RunFor(float seconds, float duration) {
    // The microsecond taken off absorbs rounding in the summed frame times: sixty frames of 1/60 s
    // that reach 0.9999995 still count as one second, without a sixty-first frame.
    const double end = host_.clock().timeExact() + seconds - 1e-6;
    while (host_.clock().timeExact() < end)
        Frame(duration);
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, float maxSeconds, float duration) {
    const double end = host_.clock().timeExact() + maxSeconds - 1e-6;
    while (!done()) {
        // Looked at only after done(), so a condition met by the very last frame still counts.
        if (host_.clock().timeExact() >= end) return false;
        Frame(duration);
    }
    return true;
}

void HeadlessDriver::Drag(vec2 from, vec2 delta, int moveFrames, float duration) {
    InputState& in = input();
    in.SetMousePosition(from);
    in.PressMouseButton(InputState::kPrimaryButton);
    Frame(duration);
    for (int i = 1; i <= moveFrames; ++i) {
        // With moveFrames 4 the pointer stands at 1/4, 2/4, 3/4 and 4/4 of delta, so the last held
        // frame is at the end point. With 0 the loop is skipped and nothing is divided.
        in.SetMousePosition(from + delta * (static_cast<float>(i) / moveFrames));
        in.PressMouseButton(InputState::kPrimaryButton);
        Frame(duration);
    }
    in.ReleaseMouseButton(InputState::kPrimaryButton);
    Frame(duration);
}

}  // namespace engine

/*
 * Keeps two kinds of input state: flags that last one frame and levels that last until changed.
 * Presses and releases raise the flags, and EndFrame drops them while held buttons, axes and held
 * keys carry over.
 */
#include "platform/input/input_state.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

float InputState::GetAxisRaw(std::string_view axis) const {
    if (axis == "Horizontal") return horizontal_;
    if (axis == "Vertical") return vertical_;
    if (axis == "Mouse ScrollWheel") return scroll_;
    return 0.0f;
}

void InputState::PressMouseButton(int button) {
    Button& b = buttons_.at(button);
    // Only a change of state makes an edge, so pressing again while held, as HeadlessDriver::Drag
    // does each frame, gives no second down.
    if (!b.held) b.down = true;
    b.held = true;
}

void InputState::ReleaseMouseButton(int button) {
    Button& b = buttons_.at(button);
    if (b.held) b.up = true;
    b.held = false;
}

void InputState::SetAxis(std::string_view axis, float value) {
    // Only the sign is kept: 0.3 becomes 1 and -0.2 becomes -1.
    const float raw = value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
    if (axis == "Horizontal") horizontal_ = raw;
    if (axis == "Vertical") vertical_ = raw;
}

void InputState::EndFrame() {
    for (Button& b : buttons_)
        b.down = b.up = false;
    scroll_ = 0.0f;
    keysDown_.fill(false);
    // Finished touches must go first, since the loop below marks whatever is left as stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled;
    });
    for (Touch& t : touches_) {
        t.deltaPosition = vec2(0.0f);
        t.phase = TouchPhase::stationary;
    }
}

InputState& Input() {
    return World::current().Service<InputState>();
}

}  // namespace engine

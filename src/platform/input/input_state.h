#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
    int fingerId = 0;
    vec2 position{0.0f};       // pixels, y up
    vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::began;
};

// Keys the game asks about; the platform feeder maps its own key codes onto these.
enum class Key {
    escape,
    space,
    enter,
    left,
    right,
    up,
    down,
    w,
    a,
    s,
    d,
    f11,
    backspace,
    z,
    plus,
    minus,
    paste,  // Ctrl+V
    count
};

// What the player did this frame. The platform feeder (or a test) fills it before the frame
// and calls EndFrame after it.
class InputState {
public:
    // Mouse buttons as the feeders number them: the primary pointer (also the first finger on
    // a touch screen), the secondary button and the middle one.
    static constexpr int kPrimaryButton = 0;
    static constexpr int kSecondaryButton = 1;
    static constexpr int kMiddleButton = 2;
    static constexpr int kMouseButtons = 3;

    bool GetMouseButtonDown(int button) const { return buttons_.at(button).down; }
    bool GetMouseButton(int button) const { return buttons_.at(button).held; }
    bool GetMouseButtonUp(int button) const { return buttons_.at(button).up; }
    vec2 mousePosition() const { return mousePosition_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }

    // "Horizontal" and "Vertical" give -1, 0 or +1; "Mouse ScrollWheel" the wheel's motion.
    float GetAxisRaw(std::string_view axis) const;
    float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }
    bool GetKeyDown(Key key) const { return keysDown_.at(static_cast<int>(key)); }
    // Whether the key is down now, for as long as it is held; feeders that report no
    // releases leave it false.
    bool GetKey(Key key) const { return keysHeld_.at(static_cast<int>(key)); }
    // Whether a Ctrl key was down at the last wheel motion, which it turns into a zoom.
    bool ControlHeld() const { return controlHeld_; }
    // Screen pixels per point (a CSS pixel, a desktop's unscaled pixel): positions come in
    // pixels, and distances a finger must travel are set in points so that they feel the same
    // at every pixel density.
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    // Feeding.
    void SetMousePosition(vec2 position) { mousePosition_ = position; }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void SetAxis(std::string_view axis, float value);
    void AddScroll(float amount) { scroll_ += amount; }
    void PressKey(Key key) { keysDown_.at(static_cast<int>(key)) = true; }
    void SetKeyHeld(Key key, bool held) { keysHeld_.at(static_cast<int>(key)) = held; }
    void SetControlHeld(bool held) { controlHeld_ = held; }
    void SetPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio > 0.0f ? ratio : 1.0f; }

    // Clears what lasts one frame: button edges, the wheel, key presses, ended touches.
    void EndFrame();

private:
    struct Button {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    std::array<Button, kMouseButtons> buttons_{};
    vec2 mousePosition_{0.0f};
    std::vector<Touch> touches_;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
    float scroll_ = 0.0f;
    bool controlHeld_ = false;
    float pixelsPerPoint_ = 1.0f;
    std::array<bool, static_cast<int>(Key::count)> keysDown_{};
    std::array<bool, static_cast<int>(Key::count)> keysHeld_{};
};

// The input of the running host.
InputState& Input();

}  // namespace engine

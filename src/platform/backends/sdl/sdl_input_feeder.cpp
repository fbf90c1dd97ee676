// SDL platform backend: fills engine::InputState from SDL's mouse, touch, keyboard and controller
// events.

#include "platform/backends/sdl/sdl_input_feeder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/input/finger_tracking.h"

namespace engine {

namespace {

constexpr float kScrollPerNotch = 0.1f;
// Compared with the stick's deflection as a share of full travel; exactly half already counts.
constexpr float kStickDeadZone = 0.5f;

// Several key codes may share one Key; a code without a case gives nullopt, on which HandleKey
// stops.
std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            return Key::escape;
        case SDLK_SPACE:
            return Key::space;
        case SDLK_RETURN:
            return Key::enter;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_w:
            return Key::w;
        case SDLK_a:
            return Key::a;
        case SDLK_s:
            return Key::s;
        case SDLK_d:
            return Key::d;
        case SDLK_F11:
            return Key::f11;
        case SDLK_BACKSPACE:
            return Key::backspace;
        case SDLK_z:
            return Key::z;
        case SDLK_PLUS:
        case SDLK_EQUALS:  // the unshifted "+" key
        case SDLK_KP_PLUS:
            return Key::plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::minus;
        default:
            return std::nullopt;
    }
}

// Buttons other than these three give -1, which Handle drops before it touches the input.
int MouseButtonFor(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return InputState::kPrimaryButton;
    if (sdlButton == SDL_BUTTON_RIGHT) return InputState::kSecondaryButton;
    if (sdlButton == SDL_BUTTON_MIDDLE) return InputState::kMiddleButton;
    return -1;
}

}  // namespace

// Both position conversions read these values, so they must be current before events are handled.
void SdlInputFeeder::SetSurface(glm::ivec2 drawablePixels, vec2 pixelsPerPoint) {
    drawable_ = drawablePixels;
    pixelsPerPoint_ = pixelsPerPoint;
}

// Scales window points to drawable pixels, then flips y to grow upwards: with 2 pixels per point
// and a drawable 1200 high, point (100, 50) becomes (200, 1100).
vec2 SdlInputFeeder::FromPoints(int x, int y) const {
    const vec2 pixels = vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint_;
    return {pixels.x, static_cast<float>(drawable_.y) - pixels.y};
}

// SDL gives finger positions as shares of the window from its top left, so the pixel ratio plays
// no part: (0.5, 0.25) on 1000 by 800 becomes (500, 600).
vec2 SdlInputFeeder::FromFinger(float x, float y) const {
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

void SdlInputFeeder::Handle(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as mouse events; HandleFinger already moves the pointer
            // for touches, so these copies are skipped here and for the buttons below.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.SetMousePosition(FromPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButtonFor(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            // The position goes in before the press or release, so that the button change is
            // paired with the place of the click even when no motion event came first.
            input.SetMousePosition(FromPoints(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PressMouseButton(button);
            } else {
                input.ReleaseMouseButton(button);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign, so it is turned back: -2 notches flipped
            // count as 2 and scroll by 0.2.
            const float notches = static_cast<float>(event.wheel.y) *
                                  (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            input.AddScroll(notches * kScrollPerNotch);
            // Control has no Key in KeyFor, so its state is read from SDL along with each wheel
            // event.
            input.SetControlHeld((SDL_GetModState() & KMOD_CTRL) != 0);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type, input);
            break;
        default:
            // Only devices coming and going matter here; sticks and D-pad are polled in ApplyAxes
            // instead of followed by events.
            HandleController(event);
    }
}

// Feeds two things from one event: the direction flags, which last until ApplyAxes turns them into
// axes, and the held and pressed state of the mapped key.
void SdlInputFeeder::HandleKey(const SDL_KeyboardEvent& key, InputState& input) {
    const bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.sym) {
        case SDLK_LEFT:
        case SDLK_a:
            left_ = down;
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            right_ = down;
            break;
        case SDLK_UP:
        case SDLK_w:
            up_ = down;
            break;
        case SDLK_DOWN:
        case SDLK_s:
            down_ = down;
            break;
        default:
            break;
    }
    // Must come before the lookup below, since V has no mapping and the method would return first.
    // Paste is only pressed, never marked as held.
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0 && down && !key.repeat)
        input.PressKey(Key::paste);
    const auto mapped = KeyFor(key.keysym.sym);
    if (!mapped) return;
    input.SetKeyHeld(*mapped, down);
    // A press is the first event of a hold; the system's repeats would make more.
    if (down && !key.repeat) input.PressKey(*mapped);
}

void SdlInputFeeder::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type,
                                  InputState& input) {
    const vec2 position = FromFinger(finger.x, finger.y);
    const FingerChange change = type == SDL_FINGERDOWN ? FingerChange::down
                                : type == SDL_FINGERUP ? FingerChange::up
                                                       : FingerChange::moved;
    // Every finger is tracked, including those that are not the primary one and so never reach the
    // pointer code below.
    TrackFinger(input, static_cast<int>(finger.fingerId), position, change);

    // Touches made from the mouse (a desktop setting) leave the pointer to the mouse itself.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // The first finger down drives the pointer until it lifts. A second finger landing meanwhile
    // is left out, and does not take over when the first lifts; only a new touch can.
    if (type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger.fingerId;
    // An empty primaryFinger_ differs from any id, so moves and lifts also stop here while no
    // finger is primary.
    if (primaryFinger_ != finger.fingerId) return;
    input.SetMousePosition(position);
    if (type == SDL_FINGERDOWN) input.PressMouseButton(InputState::kPrimaryButton);
    if (type == SDL_FINGERUP) {
        input.ReleaseMouseButton(InputState::kPrimaryButton);
        primaryFinger_.reset();
    }
}

void SdlInputFeeder::HandleController(const SDL_Event& event) {
    // One controller is open at a time; others added meanwhile are ignored. SDL's "which" is a
    // device index when a device is added but an instance id when it is removed, hence the
    // different lookup below.
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        controller_ = SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
               event.cdevice.which ==
                   SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        CloseController();
    }
}

// The null pointer makes StickAxis read 0 and ButtonHeld false, and lets the next added controller
// be opened.
void SdlInputFeeder::CloseController() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

// Values outside the dead zone are not rescaled, so the result jumps from 0 to about 0.5: a raw
// 16000 (0.488) gives 0, while 16384 gives just over 0.5.
float SdlInputFeeder::StickAxis(SDL_GameControllerAxis axis) const {
    if (!controller_) return 0.0f;
    const float value = static_cast<float>(SDL_GameControllerGetAxis(controller_, axis)) / 32767.0f;
    return std::abs(value) >= kStickDeadZone ? value : 0.0f;
}

bool SdlInputFeeder::ButtonHeld(SDL_GameControllerButton button) const {
    return controller_ && SDL_GameControllerGetButton(controller_, button) == 1;
}

// Key and D-pad are joined with "or", so holding both right keys counts as 1, not 2, while left
// and right together cancel out. The stick is then added on top.
void SdlInputFeeder::ApplyAxes(InputState& input) const {
    const bool left = left_ || ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const bool right = right_ || ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const bool up = up_ || ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_UP);
    const bool down = down_ || ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // The stick's y grows downwards.
    const float horizontal =
        static_cast<float>(right) - static_cast<float>(left) + StickAxis(SDL_CONTROLLER_AXIS_LEFTX);
    // A stick pushed up to -0.8 adds 0.8 here, agreeing with the up key.
    const float vertical =
        static_cast<float>(up) - static_cast<float>(down) - StickAxis(SDL_CONTROLLER_AXIS_LEFTY);
    input.SetAxis("Horizontal", horizontal);
    input.SetAxis("Vertical", vertical);
}

}  // namespace engine

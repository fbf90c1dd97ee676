/*
 * Registers browser callbacks for one canvas and the window, and writes what they report into the
 * shared InputState. Each static callback gets the feeder back from its user-data pointer, updates
 * the input and only then calls Wake, so whoever is woken finds the new state in place. Touch and
 * mouse positions both go through FromPage, which depends on the canvas's current size and ratio.
 * Keys only record what is held; ApplyAxes turns that into axes, so it has to run after the events
 * and before the axes are read.
 */
#include "platform/backends/web/web_input_feeder.h"

#include <string_view>

#include "platform/input/finger_tracking.h"

namespace engine {

namespace {

constexpr float kScrollPerNotch = 0.1f;
// A wheel notch in pixels, as browsers report it with DOM_DELTA_PIXEL.
constexpr double kPixelsPerNotch = 100.0;
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// Matches the text a key produces, so it follows the keyboard layout and Shift. Both cases of a
// letter give the same Key, so a "w" pressed and then released as "W" after Shift went down still
// lets go of Key::w. Without a match HandleKey ignores the event and OnKey leaves it to the page.
std::optional<Key> KeyFor(std::string_view key) {
    if (key == "Escape") return Key::escape;
    if (key == " ") return Key::space;
    if (key == "Enter") return Key::enter;
    if (key == "ArrowLeft") return Key::left;
    if (key == "ArrowRight") return Key::right;
    if (key == "ArrowUp") return Key::up;
    if (key == "ArrowDown") return Key::down;
    if (key == "w" || key == "W") return Key::w;
    if (key == "a" || key == "A") return Key::a;
    if (key == "s" || key == "S") return Key::s;
    if (key == "d" || key == "D") return Key::d;
    if (key == "F11") return Key::f11;
    if (key == "Backspace") return Key::backspace;
    if (key == "z" || key == "Z") return Key::z;
    if (key == "+" || key == "=") return Key::plus;
    if (key == "-") return Key::minus;
    return std::nullopt;
}

// The page's buttons (0 left, 1 middle, 2 right) as the game numbers them.
int MouseButtonFor(unsigned short button) {
    if (button == 0) return InputState::kPrimaryButton;
    if (button == 2) return InputState::kSecondaryButton;
    if (button == 1) return InputState::kMiddleButton;
    return -1;
}

}  // namespace

// Keeps references to both arguments, so they must outlive the feeder; the destructor still asks
// the canvas for its selector.
WebInputFeeder::WebInputFeeder(const WebCanvas& canvas, InputState& input)
    : canvas_(canvas), input_(input) {
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, &OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, &OnTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, &OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, &OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, &OnMouse);
    emscripten_set_mouseup_callback(target, this, EM_TRUE, &OnMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, &OnMouse);
    emscripten_set_wheel_callback(target, this, EM_TRUE, &OnWheel);
    // A canvas has no keyboard focus by default, so keys are heard on the window.
    emscripten_set_keydown_callback(kWindow, this, EM_TRUE, &OnKey);
    emscripten_set_keyup_callback(kWindow, this, EM_TRUE, &OnKey);
    emscripten_set_blur_callback(kWindow, this, EM_TRUE, &OnBlur);
}

// A null callback removes the handler. Each registration of the constructor needs its counterpart
// here, or the browser would call back with a pointer to a destroyed feeder.
WebInputFeeder::~WebInputFeeder() {
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(kWindow, nullptr, EM_TRUE, nullptr);
}

// Scales CSS pixels to drawing-buffer pixels, then flips y. With 2 pixels per point and a buffer
// 1200 high, the page's (100, 50) becomes (200, 100) and then (200, 1100).
vec2 WebInputFeeder::FromPage(double x, double y) const {
    const vec2 pixels =
        vec2(static_cast<float>(x), static_cast<float>(y)) * canvas_.pixelsPerPoint();
    return {pixels.x, static_cast<float>(canvas_.drawableSize().y) - pixels.y};
}

EM_BOOL WebInputFeeder::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto* feeder = static_cast<WebInputFeeder*>(self);
    feeder->HandleTouch(type, *event);
    feeder->Wake();
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL WebInputFeeder::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto* feeder = static_cast<WebInputFeeder*>(self);
    feeder->HandleMouse(type, *event);
    feeder->Wake();
    return EM_TRUE;
}

EM_BOOL WebInputFeeder::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    auto* feeder = static_cast<WebInputFeeder*>(self);
    // The page counts scrolling down as positive, so the sign is turned: a deltaY of 100 pixels is
    // -1 notch and adds -0.1 of scroll.
    const double notches =
        event->deltaMode == DOM_DELTA_PIXEL ? -event->deltaY / kPixelsPerNotch : -event->deltaY;
    feeder->input_.AddScroll(static_cast<float>(notches) * kScrollPerNotch);
    // Browsers report a trackpad pinch as a wheel event with ctrlKey set and no key event, so the
    // flag is taken from the wheel event itself.
    feeder->input_.SetControlHeld(event->mouse.ctrlKey != 0);
    feeder->Wake();
    return EM_TRUE;
}

EM_BOOL WebInputFeeder::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto* feeder = static_cast<WebInputFeeder*>(self);
    feeder->HandleKey(type, *event);
    feeder->Wake();
    // The page keeps the keys it does not use (reload, the browser's own shortcuts).
    return KeyFor(event->key).has_value() && !event->ctrlKey && !event->metaKey;
}

void WebInputFeeder::HandleTouch(int type, const EmscriptenTouchEvent& event) {
    const FingerChange change = type == EMSCRIPTEN_EVENT_TOUCHSTART    ? FingerChange::down
                                : type == EMSCRIPTEN_EVENT_TOUCHEND    ? FingerChange::up
                                : type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? FingerChange::canceled
                                                                       : FingerChange::moved;
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& finger = event.touches[i];
        // The event also lists fingers that did not change; handling those would press the button
        // again for a resting finger when a second one lands.
        if (!finger.isChanged) continue;
        const int id = static_cast<int>(finger.identifier);
        const vec2 position = FromPage(finger.targetX, finger.targetY);
        TrackFinger(input_, id, position, change);
        // Only a finger going down while none is primary takes the role. If 5 lands, then 6, and 5
        // lifts, 6 stays a plain touch and the next finger to land becomes primary.
        if (change == FingerChange::down && !primaryFinger_) primaryFinger_ = id;
        // An empty primaryFinger_ equals no id, so moves without a primary finger stop here too.
        if (primaryFinger_ != id) continue;
        input_.SetMousePosition(position);
        if (change == FingerChange::down) input_.PressMouseButton(InputState::kPrimaryButton);
        if (change == FingerChange::up || change == FingerChange::canceled) {
            input_.ReleaseMouseButton(InputState::kPrimaryButton);
            primaryFinger_.reset();
        }
    }
}

// Every mouse event moves the pointer, even one for a button the game has no number for. Moves
// report button 0 as well, so the type decides whether anything is pressed or released.
void WebInputFeeder::HandleMouse(int type, const EmscriptenMouseEvent& event) {
    input_.SetMousePosition(FromPage(event.targetX, event.targetY));
    const int button = MouseButtonFor(event.button);
    if (button < 0) return;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input_.PressMouseButton(button);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) input_.ReleaseMouseButton(button);
}

void WebInputFeeder::HandleKey(int type, const EmscriptenKeyboardEvent& event) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const std::optional<Key> key = KeyFor(event.key);
    if (!key) return;
    input_.SetKeyHeld(*key, down);
    // A held key sends repeated keydown events; it stays held through them but counts as one
    // press.
    if (down && !event.repeat) input_.PressKey(*key);
}

// A page that loses the focus hears no more key releases, so what was held is let go.
EM_BOOL WebInputFeeder::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto* feeder = static_cast<WebInputFeeder*>(self);
    feeder->ReleaseKeys();
    feeder->Wake();
    return EM_FALSE;
}

// Walks the enum by number, which relies on Key's values running from 0 without gaps up to count.
void WebInputFeeder::ReleaseKeys() {
    for (int key = 0; key < static_cast<int>(Key::count); ++key)
        input_.SetKeyHeld(static_cast<Key>(key), false);
}

// Each side counts as 0 or 1 however many of its keys are down, so an axis is -1, 0 or 1: Right
// and D together give 1, Right and A cancel to 0. Both axes are written on every call, so they
// return to 0 once the keys are released.
void WebInputFeeder::ApplyAxes() const {
    const auto held = [this](Key arrow, Key letter) {
        return static_cast<float>(input_.GetKey(arrow) || input_.GetKey(letter));
    };
    input_.SetAxis("Horizontal", held(Key::right, Key::d) - held(Key::left, Key::a));
    input_.SetAxis("Vertical", held(Key::up, Key::w) - held(Key::down, Key::s));
}

}  // namespace engine

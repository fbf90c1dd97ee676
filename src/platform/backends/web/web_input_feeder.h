#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <optional>

#include "platform/backends/web/web_canvas.h"
#include "platform/input/input_state.h"

namespace engine {

// Fills the input model from the page's events: fingers on the canvas are touches, and the
// first finger down also drives the primary pointer (mouse button 0); the mouse and its wheel
// on the canvas are the pointer; the arrow keys and WASD make "Horizontal" and "Vertical".
// Touches are kept from the page (no scrolling, zooming or text selection while swiping).
// Positions are drawing-buffer pixels with y up, as on the desktop.
class WebInputFeeder {
public:
    WebInputFeeder(const WebCanvas& canvas, InputState& input);
    ~WebInputFeeder();
    WebInputFeeder(const WebInputFeeder&) = delete;
    WebInputFeeder& operator=(const WebInputFeeder&) = delete;

    // After the frame's events: the axes from what is held.
    void ApplyAxes() const;
    // Called on every input event, so that a resting page can start drawing again at once.
    void OnAnyInput(std::function<void()> wake) { wake_ = std::move(wake); }

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
    void HandleTouch(int type, const EmscriptenTouchEvent& event);
    void HandleMouse(int type, const EmscriptenMouseEvent& event);
    void HandleKey(int type, const EmscriptenKeyboardEvent& event);
    void ReleaseKeys();
    void Wake() const {
        if (wake_) wake_();
    }
    vec2 FromPage(double x, double y) const;

    const WebCanvas& canvas_;
    InputState& input_;
    std::optional<int> primaryFinger_;
    std::function<void()> wake_;
};

}  // namespace engine

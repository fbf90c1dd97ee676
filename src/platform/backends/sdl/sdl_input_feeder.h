// SDL platform backend: fills engine::InputState from SDL's mouse, touch, keyboard and controller
// events.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/input_state.h"

namespace engine {

// Fills the input model from SDL events. The mouse is the primary pointer; fingers are
// touches, and the first finger down also drives the primary pointer (mouse button 0). The
// arrow keys, WASD, a controller's d-pad and its left stick make "Horizontal" and
// "Vertical". A key counts as pressed once per press, whatever the system's repeats, and as
// held until it is let go. Positions are drawable pixels with y up, so high-DPI windows line up.
class SdlInputFeeder {
public:
    // The drawable size in pixels and how many pixels one window point holds.
    void SetSurface(glm::ivec2 drawablePixels, vec2 pixelsPerPoint);

    void Handle(const SDL_Event& event, InputState& input);
    // After the frame's events: the axes from what is held.
    void ApplyAxes(InputState& input) const;

    // The open game controller, or null.
    SDL_GameController* controller() const { return controller_; }
    void CloseController();

private:
    void HandleKey(const SDL_KeyboardEvent& key, InputState& input);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, InputState& input);
    void HandleController(const SDL_Event& event);
    vec2 FromPoints(int x, int y) const;
    vec2 FromFinger(float x, float y) const;
    float StickAxis(SDL_GameControllerAxis axis) const;
    bool ButtonHeld(SDL_GameControllerButton button) const;

    glm::ivec2 drawable_{540, 960};
    vec2 pixelsPerPoint_{1.0f};
    std::optional<SDL_FingerID> primaryFinger_;
    SDL_GameController* controller_ = nullptr;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace engine

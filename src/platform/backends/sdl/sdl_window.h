// SDL platform backend: the window and its OpenGL context: size, pixel density, full screen,
// presenting frames.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace glissade {

// The game's window with its OpenGL 3.3 core context: resizable, high-DPI aware, and able to
// switch to full screen.
class GameWindow {
public:
    // Opens the window; null, with the reason in error, when no window or context can be made.
    static std::unique_ptr<GameWindow> Open(glm::ivec2 size, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    Uint32 id() const { return SDL_GetWindowID(window_); }
    glm::ivec2 drawableSize() const;
    // Drawable pixels per window point (2 on a doubled high-DPI screen).
    glm::vec2 pixelsPerPoint() const;
    void ToggleFullscreen();
    // The usable area of the screen the window is on (without task bars and the like), and
    // the room the window's own frame takes; zero when the platform does not say.
    glm::ivec2 usableArea() const;
    glm::ivec2 frameSize() const;
    // A new size in window points, centred on the screen.
    void Resize(glm::ivec2 size);
    void Present() { SDL_GL_SwapWindow(window_); }
    // Seconds per refresh of the display the window is on; a 60 Hz display where unknown.
    double RefreshPeriod() const;
    // The swap was asked to wait for the display's refresh (it may not, on a virtual display).
    bool swapWaits() const { return swapWaits_; }

private:
    GameWindow(SDL_Window* window, SDL_GLContext context, bool swapWaits)
        : window_(window), context_(context), swapWaits_(swapWaits) {}

    SDL_Window* window_;
    SDL_GLContext context_;
    bool swapWaits_;
};

}  // namespace glissade

// SDL platform backend: the window and its OpenGL context: size, pixel density, full screen,
// presenting frames.

#include "platform/backends/sdl/sdl_window.h"

#include <glm/common.hpp>
#include <string_view>

namespace glissade {

// Opens a window with its OpenGL context, then reports its size, scale and display and changes its
// size or mode. The object is built only once both handles exist, so the other methods use them
// without checks, and the destructor releases both. Window points and drawable pixels are separate
// units, related by pixelsPerPoint.
std::unique_ptr<GameWindow> GameWindow::Open(glm::ivec2 size, std::string& error) {
    // SDL applies these attributes to windows and contexts created later, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("Glissade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The error text is taken before the window is destroyed, as a later SDL call could
        // replace it.
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Vertical sync where the platform allows it (a virtual display may not).
    const bool swapWaits = SDL_GL_SetSwapInterval(1) == 0;
    return std::unique_ptr<GameWindow>(new GameWindow(window, context, swapWaits));
}

GameWindow::~GameWindow() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

glm::ivec2 GameWindow::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::vec2 GameWindow::pixelsPerPoint() const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // The lower bound of 1 prevents a division by zero for a window without size. A 1080 by 1920
    // drawable over 540 by 960 points gives 2 on both axes.
    return glm::vec2(drawableSize()) / glm::vec2(glm::max(points, glm::ivec2(1)));
}

double GameWindow::RefreshPeriod() const {
    constexpr int kUnknownRate = 60;
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it is unspecified, so that counts as unknown too and gives 1/60
    // of a second.
    const bool known = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : kUnknownRate);
}

glm::ivec2 GameWindow::usableArea() const {
    SDL_Rect area{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return glm::ivec2(0);
    return {area.w, area.h};
}

// A window manager tells the size of its frame only once it has framed the new window, a
// moment after it opens; until then the frame would count as nothing and a window fitted to
// the screen would lose its bottom under the title bar. Only X11 has frames to wait for.
glm::ivec2 GameWindow::frameSize() const {
    constexpr Uint32 kLongestWait = 500;
    constexpr Uint32 kPoll = 10;
    const bool framed = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    const Uint32 giveUp = SDL_GetTicks() + (framed ? kLongestWait : 0);
    for (;;) {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
            top + left + bottom + right > 0) {
            return {left + right, top + bottom};
        }
        if (SDL_TICKS_PASSED(SDL_GetTicks(), giveUp)) return glm::ivec2(0);
        SDL_PumpEvents();
        SDL_Delay(kPoll);
    }
}

// Centred with its frame, so that the title bar stays on the screen too.
void GameWindow::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(window_, size.x, size.y);
    SDL_Rect area{};
    int top = 0, left = 0, bottom = 0, right = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0 ||
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    SDL_SetWindowPosition(window_, area.x + (area.w - size.x - left - right) / 2 + left,
                          area.y + (area.h - size.y - top - bottom) / 2 + top);
}

void GameWindow::ToggleFullscreen() {
    // The desktop flag contains SDL's plain full-screen bit, so either mode counts as full and is
    // switched back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace glissade

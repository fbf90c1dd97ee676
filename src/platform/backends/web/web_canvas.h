#pragma once

#include <emscripten/html5.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {

// The page's canvas with its WebGL 2 context. Its drawing buffer follows the canvas's size on
// the page times the device pixel ratio, up to 2 pixels per point.
class WebCanvas {
public:
    // The canvas chosen by a CSS selector; null, with the reason in error, without WebGL 2.
    static std::unique_ptr<WebCanvas> Open(const char* selector, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Matches the drawing buffer to the canvas's size on the page; call once per frame.
    void FollowPageSize();
    glm::ivec2 drawableSize() const { return drawable_; }
    // Drawing-buffer pixels per CSS pixel.
    glm::vec2 pixelsPerPoint() const { return pixelsPerPoint_; }
    const std::string& selector() const { return selector_; }

private:
    WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
        : selector_(std::move(selector)), context_(context) {}

    std::string selector_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    glm::ivec2 drawable_{0};
    glm::vec2 pixelsPerPoint_{1.0f};
};

}  // namespace engine

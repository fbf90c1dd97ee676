#include "platform/backends/web/web_canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Drawing-buffer pixels per CSS pixel at most: a phone of ratio 3 is drawn at 2, less than half
// the pixels for a picture a player can hardly tell apart.
constexpr double kMostPixelsPerPoint = 2.0;

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(const char* selector, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.alpha = EM_FALSE;
    // The game reads its pictures back in the frame that drew them, so the buffer need not stay.
    attributes.preserveDrawingBuffer = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) {
        error = "no WebGL 2 in this browser (error " + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, context));
    canvas->FollowPageSize();
    return canvas;
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(context_);
}

void WebCanvas::FollowPageSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerPoint);
    const glm::ivec2 wanted{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                            std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    if (wanted != drawable_) {
        emscripten_set_canvas_element_size(selector_.c_str(), wanted.x, wanted.y);
        drawable_ = wanted;
    }
    pixelsPerPoint_ =
        glm::vec2(drawable_) / glm::vec2(static_cast<float>(std::max(cssWidth, 1.0)),
                                         static_cast<float>(std::max(cssHeight, 1.0)));
}

}  // namespace engine

/*
 * Takes pictures of the screen through an installable function, or builds a black one from the
 * current screen size when none is installed.
 */
#include "platform/render/screen_capture.h"

#include <utility>

#include "platform/render/screen.h"

namespace engine {

namespace {

CapturedImage BlankScreen() {
    const glm::ivec2 size = ScreenSize();
    CapturedImage image{size.x, size.y, {}};
    // The cast comes first so that the product is computed in size_t, not int.
    image.rgba.assign(static_cast<std::size_t>(size.x) * size.y * 4, 0);
    // Alpha is every fourth byte, starting at index 3.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

std::function<CapturedImage()>& Capturer() {
    static std::function<CapturedImage()> capturer;
    return capturer;
}

}  // namespace

CapturedImage CaptureScreen() {
    return Capturer() ? Capturer()() : BlankScreen();
}

void SetScreenCapturer(std::function<CapturedImage()> capturer) {
    Capturer() = std::move(capturer);
}

}  // namespace engine

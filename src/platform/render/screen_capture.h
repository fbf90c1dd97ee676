#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

// A picture of the screen: 8-bit RGBA pixels, top row first.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

// Captures the whole screen at screen resolution as it was last drawn. Headless runs, which
// draw nothing, get a black picture of the screen's size.
CapturedImage CaptureScreen();

// The window installs how a capture is made; an empty function restores the headless one.
void SetScreenCapturer(std::function<CapturedImage()> capturer);

// PNG bytes of the picture; empty when the picture is empty.
std::vector<std::uint8_t> EncodePng(const CapturedImage& image);
// Writes the picture as a PNG file; false (and a log line) when it cannot be written.
bool WritePng(const CapturedImage& image, const std::filesystem::path& path);

}  // namespace engine

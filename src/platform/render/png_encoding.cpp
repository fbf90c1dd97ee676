/*
 * Turns a captured picture into PNG bytes in memory and writes them to a file on request. The
 * library hands over its output in pieces through a callback, which appends them to the vector
 * EncodePng returns.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/render/screen_capture.h"

namespace engine {

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const CapturedImage& image) {
    std::vector<std::uint8_t> png;
    // The library reads by width and height, not by the vector's size, so a 2 by 3 picture must
    // hold exactly 2 * 3 * 4 = 24 bytes.
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return png;
    stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                           image.width * 4);
    return png;
}

bool WritePng(const CapturedImage& image, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = EncodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !file) {
        LogWarning("could not write the screenshot " + path.string());
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace engine

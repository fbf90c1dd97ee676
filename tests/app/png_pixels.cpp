/*
 * Decodes a PNG into four bytes per pixel, top row first, and measures how much of it lies near a
 * colour. A file that fails to load becomes an empty picture, whose share is 0 for any colour.
 */
#include "png_pixels.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cmath>

PngPixels PngPixels::Load(const std::filesystem::path& file) {
    PngPixels png;
    int channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4);
    if (!data) return {};
    png.rgba.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 4);
    stbi_image_free(data);
    return png;
}

engine::Color PngPixels::At(int x, int y) const {
    // At width 540, pixel (2, 1) starts at byte (540 + 2) * 4 = 2168.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return engine::Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

float PngPixels::ShareNear(engine::Color color, float tolerance) const {
    int near = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color c = At(x, y);
            // Each channel must be near by itself; alpha is ignored.
            if (std::abs(c.r - color.r) < tolerance && std::abs(c.g - color.g) < tolerance &&
                std::abs(c.b - color.b) < tolerance)
                ++near;
        }
    }
    return width * height > 0 ? static_cast<float>(near) / static_cast<float>(width * height)
                              : 0.0f;
}

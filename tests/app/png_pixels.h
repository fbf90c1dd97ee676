#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/material.h"

// A decoded PNG, for looking at what the game drew.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static PngPixels Load(const std::filesystem::path& file);
    engine::Color At(int x, int y) const;
    // The share of pixels within a tolerance of the colour (channels 0..1).
    float ShareNear(engine::Color color, float tolerance) const;
};

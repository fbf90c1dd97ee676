#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace glissade {

// The stored form of a palette's seven colours: blocks (main, border), cube (main, border,
// accent) and ground (main, border).
struct ColorSet {
    std::vector<engine::Color> blockColor = std::vector<engine::Color>(2);
    std::vector<engine::Color> playerColor = std::vector<engine::Color>(3);
    std::vector<engine::Color> groundColor = std::vector<engine::Color>(2);
};

// A parsed colour set, or why the text is not one.
struct ParsedColorSet {
    std::optional<ColorSet> colors;
    std::string error;
};

// {"blockColor":[{"r":..,"g":..,"b":..,"a":..},..],"playerColor":[..],"groundColor":[..]}
std::string ColorSetToJson(const ColorSet& set);
// Refuses text that is not that form or holds fewer than 2, 3 and 2 colours; channels are
// clamped to 0..1.
ParsedColorSet ParseColorSet(std::string_view json);

}  // namespace glissade

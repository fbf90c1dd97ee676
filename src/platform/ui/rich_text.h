#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace engine {

// A stretch of label text in one colour.
struct TextRun {
    std::string text;
    Color color;

    bool operator==(const TextRun&) const = default;
};

// Splits a label's text at its colour tags. "<color=#RRGGBB>" (or #RRGGBBAA) colours what
// follows; "</color>" returns to the label's own colour. Anything that is not a well-formed
// tag is shown as it is written. Empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

}  // namespace engine

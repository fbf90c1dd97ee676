#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

enum class TextAlignment { left, center, right };

// A text label. The text may carry inline colour tags: "<color=#RRGGBB>" switches the colour
// of what follows until the next tag.
class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string label) : text(std::move(label)) {}

    std::string text;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float fontSize = 28.0f;  // canvas units
    TextAlignment alignment = TextAlignment::center;
};

}  // namespace engine

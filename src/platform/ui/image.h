#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// A coloured picture of a UI element. The sprite names a picture of the game's sprite
// library; an empty sprite is a plain rounded panel of the colour.
class Image : public Component {
public:
    Image() = default;
    Image(std::string spriteName, Color tint) : sprite(std::move(spriteName)), color(tint) {}

    std::string sprite;
    Color color{1.0f};
    // Whether pointer input on it is caught (and so kept from what lies below).
    bool raycastTarget = true;
};

}  // namespace engine

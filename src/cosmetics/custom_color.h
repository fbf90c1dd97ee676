#pragma once

#include <string>

#include "platform/render/material.h"

namespace glissade {

// A single colour for sale; its name is its identifier and ownership key.
struct CustomColor {
    std::string name;
    engine::Color color{1.0f};
    int price = 20;
};

}  // namespace glissade

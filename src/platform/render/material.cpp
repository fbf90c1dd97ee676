/*
 * Looks up named properties without adding missing ones: an unset colour reads as opaque white, a
 * vector or float as zero. Lookups leave the stamp unchanged.
 */
#include "platform/render/material.h"

namespace engine {

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color(1.0f) : it->second;
}

vec4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? vec4(0.0f) : it->second;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine

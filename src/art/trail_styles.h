#pragma once

#include <string_view>

#include "platform/render/particle_style.h"

namespace glissade {

// The cube's trail styles by name (particles:: in mesh_names.h); an unknown name gets the
// sparkle.
const engine::ParticleStyle& TrailStyleNamed(std::string_view name);

}  // namespace glissade

// OpenGL renderer backend: the shader sources compiled into the program.
#pragma once

#include <string_view>

namespace engine {

// The text of a shader file of assets/shaders, built into the program; empty if unknown.
std::string_view ShaderSource(std::string_view file);

}  // namespace engine

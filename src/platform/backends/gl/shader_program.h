// OpenGL renderer backend: compiles and links the shaders of assets/shaders.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/backends/gl/gl_api.h"

namespace engine {

// A linked GLSL program made of shader files (see ShaderSource). Every file list is compiled
// as GLSL 330, written so that GLSL ES 3.00 also accepts it.
class ShaderProgram {
public:
    ShaderProgram(std::initializer_list<std::string_view> vertexFiles,
                  std::initializer_list<std::string_view> fragmentFiles);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // The uniform's location, or -1 when the program has no such uniform.
    GLint Uniform(std::string_view name);

private:
    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace engine

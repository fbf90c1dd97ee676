// OpenGL renderer backend: compiles and links the shaders of assets/shaders.

#include "platform/backends/gl/shader_program.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backends/gl/shader_sources.h"

namespace engine {

namespace {

// The shaders keep within what both GLSL 3.30 and GLSL ES 3.00 accept.
#ifdef __EMSCRIPTEN__
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
// GLSL takes #version only ahead of all other code, so it is added here once and the joined files
// must not carry their own.
constexpr std::string_view kPreamble = "#version 330 core\nprecision highp float;\n";
#endif

// Files are pasted in list order, so one can use what an earlier one declares.
std::string Join(std::initializer_list<std::string_view> files) {
    std::string text(kPreamble);
    for (std::string_view file : files) {
        const std::string_view source = ShaderSource(file);
        if (source.empty()) throw std::runtime_error("missing shader " + std::string(file));
        text.append(source);
        // Without this line end, a file lacking its own would run into the next one's first line,
        // and a # directive there would break.
        text += '\n';
    }
    return text;
}

GLuint Compile(GLenum stage, const std::string& text, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // Zero-filled, so the text is terminated even if GL writes nothing; a longer log is cut to
    // 4095 characters.
    std::vector<char> log(4096);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error("shader " + std::string(name) + " failed: " + log.data());
}

}  // namespace

// Both lists need at least one file: errors are named after the first vertex file and the last
// fragment file.
ShaderProgram::ShaderProgram(std::initializer_list<std::string_view> vertexFiles,
                             std::initializer_list<std::string_view> fragmentFiles) {
    const std::string_view name = *(fragmentFiles.end() - 1);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, Join(vertexFiles), *vertexFiles.begin());
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, Join(fragmentFiles), name);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::vector<char> log(4096);
        glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program has to be freed by
        // hand.
        glDeleteProgram(program_);
        throw std::runtime_error("program " + std::string(name) + " failed to link: " + log.data());
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

// Asks GL once per name and remembers the answer, -1 included.
GLint ShaderProgram::Uniform(std::string_view name) {
    const auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_, std::string(name).c_str());
    locations_.emplace(std::string(name), location);
    return location;
}

}  // namespace engine

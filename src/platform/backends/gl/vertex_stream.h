// OpenGL renderer backend: A streamed vertex buffer for the particle and UI passes.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backends/gl/gl_api.h"

namespace engine {

// A vertex array with one buffer of float attributes, refilled and drawn as triangles every
// frame: the shape of the particle and UI passes.
class VertexStream {
public:
    VertexStream();
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Declares a float attribute of the vertex layout (call once per attribute, at set-up).
    void Attribute(GLuint location, GLint size, std::size_t offset, GLsizei stride);

    // Uploads the vertices and draws them as triangles.
    template <class Vertex>
    void Draw(const std::vector<Vertex>& vertices) {
        Upload(vertices.data(), vertices.size() * sizeof(Vertex));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        glBindVertexArray(0);
    }

private:
    void Upload(const void* data, std::size_t bytes);

    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace engine

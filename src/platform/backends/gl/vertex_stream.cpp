// OpenGL renderer backend: A streamed vertex buffer for the particle and UI passes.

#include "platform/backends/gl/vertex_stream.h"

namespace engine {

// Records the float attributes in a vertex array at set-up, then refills its single buffer before
// each draw, so the layout survives the refills. The OpenGL context must be current from
// construction to destruction.
VertexStream::VertexStream() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void VertexStream::Attribute(GLuint location, GLint size, std::size_t offset, GLsizei stride) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glBindVertexArray(0);
}

// Leaves the vertex array bound on return, because Draw calls glDrawArrays straight afterwards and
// unbinds it itself.
void VertexStream::Upload(const void* data, std::size_t bytes) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace engine

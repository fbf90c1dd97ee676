// OpenGL renderer backend: GPU buffers of the scene's engine::MeshData, merged per material.

#include "platform/backends/gl/merged_mesh.h"

#include <cstddef>

namespace engine {

namespace {

// Records the attribute against the vertex array and the GL_ARRAY_BUFFER bound at the time of the
// call, so both must be bound first. The offset counts bytes into one interleaved MeshVertex.
void VertexAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

MergedMesh::MergedMesh() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    VertexAttribute(0, 3, offsetof(MeshVertex, position));
    VertexAttribute(1, 3, offsetof(MeshVertex, normal));
    VertexAttribute(2, 2, offsetof(MeshVertex, uv));
    VertexAttribute(3, 1, offsetof(MeshVertex, slot));
    glGenBuffers(1, &indices_);
    // This binding is stored in the vertex array itself, so Place and Draw reach the index buffer
    // by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
}

MergedMesh::~MergedMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

bool MergedMesh::Place(const MeshData& mesh, const std::vector<glm::mat4>& models) {
    // The mesh is compared by address and the matrices exactly, so vertices edited in place under
    // the same address do not cause a new upload.
    if (&mesh == mesh_ && models == models_) return false;
    mesh_ = &mesh;
    models_ = models;
    // Built for the upload only: the buffer object keeps the one copy the driver needs.
    std::vector<MeshVertex> placedVertices;
    std::vector<std::uint32_t> placedIndices;
    placedVertices.reserve(models.size() * mesh.vertices.size());
    placedIndices.reserve(models.size() * mesh.indices.size());
    for (const glm::mat4& model : models) {
        // Indices count from the start of their own copy and are shifted by the vertices placed
        // before it: with 24 vertices a copy, index 5 of the second copy becomes 24 + 5 = 29.
        const auto first = static_cast<std::uint32_t>(placedVertices.size());
        // The upper 3x3 part leaves out the translation, which must not touch a direction;
        // normalize then takes out the scale.
        const glm::mat3 turn(model);
        for (const MeshVertex& v : mesh.vertices) {
            placedVertices.push_back({vec3(model * vec4(v.position, 1.0f)),
                                      glm::normalize(turn * v.normal), v.uv, v.slot});
        }
        for (std::uint32_t index : mesh.indices)
            placedIndices.push_back(first + index);
    }
    indexCount_ = static_cast<GLsizei>(placedIndices.size());
    vertexCount_ = placedVertices.size();
    glBindVertexArray(vertexArray_);
    // Unlike the index buffer, GL_ARRAY_BUFFER is not part of the vertex array's state and has to
    // be bound again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(placedVertices.size() * sizeof(MeshVertex)),
                 placedVertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(placedIndices.size() * sizeof(std::uint32_t)),
                 placedIndices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    return true;
}

std::size_t MergedMesh::Draw() const {
    // Zero before the first Place, and after one with no copies or an empty mesh.
    if (indexCount_ == 0) return 0;
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return vertexCount_;
}

}  // namespace engine

// OpenGL renderer backend: GPU buffers of the scene's engine::MeshData, merged per material.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/backends/gl/gl_api.h"
#include "platform/render/mesh_data.h"

namespace engine {

// Every copy of one mesh placed in the world and joined into one buffer, drawn in one call.
// A software renderer pays for each copy drawn separately, so the board's hundreds of tiles
// cost a single draw; the buffer is only rebuilt when a copy moves.
class MergedMesh {
public:
    MergedMesh();
    ~MergedMesh();
    MergedMesh(const MergedMesh&) = delete;
    MergedMesh& operator=(const MergedMesh&) = delete;

    // Places the copies; nothing is sent to the graphics card when none has moved. True when
    // the copies changed.
    bool Place(const MeshData& mesh, const std::vector<glm::mat4>& models);
    // Draws the copies; the number of vertices sent.
    std::size_t Draw() const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
    const MeshData* mesh_ = nullptr;
    std::vector<glm::mat4> models_;
    std::size_t vertexCount_ = 0;
};

}  // namespace engine

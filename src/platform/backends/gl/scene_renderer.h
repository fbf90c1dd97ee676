// OpenGL renderer backend: draws engine::MeshRenderer objects through engine::Camera with
// engine::Material's shaders.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/gl/merged_mesh.h"
#include "platform/backends/gl/shader_program.h"
#include "platform/render/camera.h"

namespace engine {

// Draws the mesh renderers of the running host, grouped by mesh and material so that a full
// board is a handful of draws: first the solid things, highest first so that what they hide
// is never shaded; then the see-through ones (shadows, beams) from back to front.
class SceneRenderer {
public:
    SceneRenderer();

    // Gathers this frame's renderers and draws the solid ones.
    void DrawSolid(const Camera& camera);
    void DrawSeeThrough(const Camera& camera);

private:
    struct Batch {
        const Material* material;
        const std::string* mesh;
        std::vector<glm::mat4> models;
        vec3 centre;
        float distance;
        float top;
        MergedMesh* merged = nullptr;
        MergedMesh* shadow = nullptr;
    };
    // The copies of one mesh with one material; a dissolving cube is drawn on its own.
    using BatchKey = std::pair<const Material*, std::string>;

    void Collect(const Camera& camera);
    void Merge();
    const MeshData* MeshNamed(const std::string& name);
    const MeshData* ShadowOf(const std::string& name);
    ShaderProgram& ProgramFor(const Material& material);
    void SetMaterial(ShaderProgram& program, const Batch& batch);
    void SetCamera(ShaderProgram& program, const Camera& camera);
    void DrawBatches(const Camera& camera, const std::vector<Batch*>& batches);
    void DrawShadows(const Camera& camera, const std::vector<Batch*>& batches);

    ShaderProgram lit_;
    ShaderProgram dissolve_;
    ShaderProgram glow_;
    std::map<std::string, MeshData, std::less<>> meshes_;
    std::map<std::string, MeshData, std::less<>> shadows_;
    std::set<std::string, std::less<>> reported_;
    std::vector<Batch> batches_;
    std::map<BatchKey, std::unique_ptr<MergedMesh>> merged_;
    std::map<BatchKey, std::unique_ptr<MergedMesh>> mergedShadows_;
    std::vector<Batch*> solid_;
    std::vector<Batch*> seeThrough_;
};

}  // namespace engine

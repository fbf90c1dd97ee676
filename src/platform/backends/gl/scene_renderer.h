// OpenGL renderer backend: draws engine::MeshRenderer objects through engine::Camera with
// engine::Material's shaders.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backends/gl/merged_mesh.h"
#include "platform/backends/gl/shader_program.h"
#include "platform/backends/gl/still_layer.h"
#include "platform/render/camera.h"

namespace engine {

// Draws the mesh renderers of the running host, grouped by mesh and material so that a full
// board is a handful of draws: first the solid things, highest first so that what they hide
// is never shaded; then the see-through ones (shadows, beams) from back to front.
class SceneRenderer {
public:
    SceneRenderer();

    // A mesh's bounds in its own axes.
    struct Box {
        vec3 min;
        vec3 max;
    };

    // Gathers this frame's renderers; true when they show something else than last time.
    bool Prepare(const Camera& camera);
    // What the frame draws around the scene: clear empties the screen, background paints what
    // the solids leave free.
    struct ScreenFill {
        std::function<void()> clear;
        std::function<void()> background;
    };
    // Each draws its share of what Prepare gathered and says how many vertices it sent: the
    // solid things with their contact shadows over the filled screen (not cleared when the
    // still layer covers it anyway); then the see-through ones.
    std::size_t DrawOpaque(const Camera& camera, const ScreenFill& fill);
    std::size_t DrawSeeThrough(const Camera& camera);

private:
    // A mesh of the library as drawn: its vertices, its contact shadow (empty when it has
    // none), its bounds with the shadow and its highest point, read once.
    struct KnownMesh {
        MeshData data;
        MeshData shadow;
        Box bounds;
        float top;
    };
    struct Batch {
        const Material* material;
        std::uint64_t materialStamp;
        const KnownMesh* mesh;
        std::vector<glm::mat4> models;
        vec3 centre;
        float distance;
        float top;
        MergedMesh* merged = nullptr;
        MergedMesh* shadow = nullptr;
        // How many batches of the same material and mesh came before it in this frame: only a
        // batch drawn alone has any, and each has its own buffers.
        std::size_t repeat = 0;
        // Drawn the same as last frame: its copies, its look.
        bool still = false;
    };
    // The copies of one mesh with one material; a dissolving cube is drawn on its own.
    using LookKey = std::pair<const Material*, const KnownMesh*>;
    // What one batch draws: its look, and which of the batches with that look it is.
    using BatchKey = std::tuple<const Material*, const KnownMesh*, std::size_t>;
    // A material's uniforms, read from its named properties once per change.
    struct MaterialLook {
        std::array<Color, 8> palette;
        Color color;
        bool usePalette;
        vec2 direction;
        float destruction;
    };

    void Collect(const Camera& camera);
    bool InView(const Batch& batch, const glm::mat4& model, const glm::mat4& viewProjection) const;
    bool SameAsShown(const glm::mat4& viewProjection) const;
    const MaterialLook& LookOf(const Material& material);
    void Merge();
    const KnownMesh* MeshNamed(const std::string& name);
    // Starts the frame's batch of the renderer's mesh and material, reusing a spent one's room.
    void AddBatch(const Material& material, const KnownMesh& mesh, std::size_t repeat,
                  const glm::mat4& model, vec3 centre, float distance);
    ShaderProgram& ProgramFor(const Material& material);
    void SetMaterial(ShaderProgram& program, const Batch& batch);
    void SetCamera(ShaderProgram& program, const Camera& camera);
    std::size_t DrawBatches(const Camera& camera, const std::vector<Batch*>& batches);
    std::size_t DrawShadows(const Camera& camera, const std::vector<Batch*>& batches);
    static void BeginSolids();
    static void BeginBlended();
    std::size_t DrawDirectly(const Camera& camera, const std::vector<Batch*>& batches,
                             const std::function<void()>& background);
    std::size_t DrawOnScreen(const Camera& camera, const ScreenFill& fill);
    // Draws the solid batches that moved, and those that did not from the still layer,
    // redrawing it when they are not the ones it holds.
    std::size_t DrawThroughLayer(const Camera& camera, const ScreenFill& fill);

    ShaderProgram lit_;
    ShaderProgram dissolve_;
    ShaderProgram glow_;
    std::map<std::string, KnownMesh, std::less<>> meshes_;
    std::set<std::string, std::less<>> reported_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    // The first batch of each look in this frame, and how many batches have it.
    struct LookBatches {
        std::size_t first;
        std::size_t count;
    };
    std::map<LookKey, LookBatches> batchIndex_;
    std::set<BatchKey> used_;
    // The batches of the frame before, to tell whether anything changed.
    std::vector<Batch> shown_;
    std::unordered_map<std::uint64_t, MaterialLook> looks_;
    std::map<BatchKey, std::unique_ptr<MergedMesh>> merged_;
    std::map<BatchKey, std::unique_ptr<MergedMesh>> mergedShadows_;
    // What the still layer holds: its batches (unchanged while they stay still) and the view.
    struct LayerContents {
        std::vector<std::pair<const MergedMesh*, std::uint64_t>> batches;
        glm::mat4 viewProjection;
        vec3 eye;
        glm::ivec2 screen;

        bool operator==(const LayerContents&) const = default;
    };

    std::map<BatchKey, std::uint64_t> placedStamps_;
    StillLayer layer_;
    std::optional<LayerContents> layerContents_;
    // What stood still in the frame before, when it was not what the layer holds.
    std::optional<LayerContents> candidate_;
    std::vector<Batch*> solid_;
    std::vector<Batch*> still_;
    std::vector<Batch*> moving_;
    std::vector<Batch*> seeThrough_;
};

}  // namespace engine

// OpenGL renderer backend: draws engine::MeshRenderer objects through engine::Camera with
// engine::Material's shaders.

#include "platform/backends/gl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/render/mesh_catalog.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_names.h"

namespace engine {

namespace {

constexpr std::array<const char*, 8> kPaletteNames{"_Color0", "_Color1", "_Color2", "_Color3",
                                                   "_Color4", "_Color5", "_Color6", "_Color7"};
const Color kContactShadow{0.0f, 0.0f, 0.0f, 0.32f};

bool SeeThrough(const Material& material) {
    return material.shader() == shaders::kGlow;
}

bool DrawnAlone(const Material& material) {
    return material.shader() == shaders::kDissolve;
}

float Top(const MeshData& mesh) {
    float top = 0.0f;
    for (const MeshVertex& v : mesh.vertices)
        top = std::max(top, v.position.y);
    return top;
}

// Keeps the merged meshes of this frame's batches and frees the others.
void KeepOnly(
    std::map<std::pair<const Material*, std::string>, std::unique_ptr<MergedMesh>>& merged,
    const std::set<std::pair<const Material*, std::string>>& used) {
    std::erase_if(merged, [&](const auto& entry) { return !used.contains(entry.first); });
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_({"lighting.glsl", "lit.vert"}, {"lit.frag"}),
      dissolve_({"mesh.vert"}, {"lighting.glsl", "dissolve.frag"}),
      glow_({"mesh.vert"}, {"glow.frag"}) {}

const MeshData* SceneRenderer::MeshNamed(const std::string& name) {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) it = meshes_.emplace(name, BuildNamedMesh(name)).first;
    if (it->second.empty()) {
        if (reported_.insert(name).second) DebugLog("no mesh named " + name);
        return nullptr;
    }
    return &it->second;
}

const MeshData* SceneRenderer::ShadowOf(const std::string& name) {
    auto it = shadows_.find(name);
    if (it == shadows_.end()) it = shadows_.emplace(name, BuildNamedContactShadow(name)).first;
    return it->second.empty() ? nullptr : &it->second;
}

void SceneRenderer::Collect(const Camera& camera) {
    batches_.clear();
    std::map<BatchKey, std::size_t> index;
    const vec3 eye = camera.transform().position();
    for (const auto& object : Host::current().objects()) {
        if (object->destroying() || !object->activeInHierarchy()) continue;
        for (const MeshRenderer* renderer : object->GetComponents<MeshRenderer>()) {
            if (!renderer->enabled() || !renderer->sharedMaterial()) continue;
            const MeshData* mesh = MeshNamed(renderer->mesh());
            if (!mesh) continue;
            const Material* material = renderer->sharedMaterial().get();
            const glm::mat4& model = object->transform().localToWorld();
            const vec3 centre = object->transform().position();
            const BatchKey key{material, renderer->mesh()};
            if (const auto found = index.find(key);
                found != index.end() && !DrawnAlone(*material)) {
                batches_[found->second].models.push_back(model);
                continue;
            }
            index.emplace(key, batches_.size());
            batches_.push_back({material,
                                &meshes_.find(renderer->mesh())->first,
                                {model},
                                centre,
                                glm::distance(eye, centre),
                                centre.y + Top(*mesh)});
        }
    }
}

void SceneRenderer::Merge() {
    std::set<BatchKey> used;
    for (Batch& batch : batches_) {
        const BatchKey key{batch.material, *batch.mesh};
        used.insert(key);
        auto& merged = merged_[key];
        if (!merged) merged = std::make_unique<MergedMesh>();
        merged->Place(meshes_.find(*batch.mesh)->second, batch.models);
        batch.merged = merged.get();
        if (const MeshData* shadow = ShadowOf(*batch.mesh);
            shadow && !SeeThrough(*batch.material)) {
            auto& mergedShadow = mergedShadows_[key];
            if (!mergedShadow) mergedShadow = std::make_unique<MergedMesh>();
            mergedShadow->Place(*shadow, batch.models);
            batch.shadow = mergedShadow.get();
        }
    }
    KeepOnly(merged_, used);
    KeepOnly(mergedShadows_, used);
}

ShaderProgram& SceneRenderer::ProgramFor(const Material& material) {
    const std::string& shader = material.shader();
    if (shader == shaders::kDissolve) return dissolve_;
    if (shader == shaders::kGlow) return glow_;
    if (shader != shaders::kPalette && shader != shaders::kFlat && reported_.insert(shader).second)
        DebugLog("no shader named " + shader + ", drawn with the palette");
    return lit_;
}

void SceneRenderer::SetCamera(ShaderProgram& program, const Camera& camera) {
    const glm::mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("uCameraPosition"), 1,
                 glm::value_ptr(camera.transform().position()));
}

void SceneRenderer::SetMaterial(ShaderProgram& program, const Batch& batch) {
    const Material& material = *batch.material;
    std::array<Color, 8> palette;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = material.GetColor(kPaletteNames[i]);
    glUniform4fv(program.Uniform("uColors"), 8, glm::value_ptr(palette[0]));
    glUniform4fv(program.Uniform("uColor"), 1, glm::value_ptr(material.GetColor("_Color")));
    glUniform1i(program.Uniform("uUsePalette"), material.shader() == shaders::kFlat ? 0 : 1);
    const vec4 direction = material.GetVector("_direction");
    glUniform2f(program.Uniform("uDirection"), direction.x, direction.y);
    glUniform1f(program.Uniform("uDestruction"), material.GetFloat("_Destruction"));
    glUniform3fv(program.Uniform("uCentre"), 1, glm::value_ptr(batch.centre));
}

void SceneRenderer::DrawBatches(const Camera& camera, const std::vector<Batch*>& batches) {
    for (const Batch* batch : batches) {
        ShaderProgram& program = ProgramFor(*batch->material);
        program.Use();
        SetCamera(program, camera);
        SetMaterial(program, *batch);
        // A dissolving cube shows its inside through the holes; beams glow on both sides.
        if (DrawnAlone(*batch->material) || SeeThrough(*batch->material)) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        batch->merged->Draw();
    }
}

void SceneRenderer::DrawShadows(const Camera& camera, const std::vector<Batch*>& batches) {
    glow_.Use();
    SetCamera(glow_, camera);
    glUniform4fv(glow_.Uniform("uColor"), 1, glm::value_ptr(kContactShadow));
    glDisable(GL_CULL_FACE);
    for (const Batch* batch : batches) {
        if (batch->shadow) batch->shadow->Draw();
    }
}

void SceneRenderer::DrawSolid(const Camera& camera) {
    Collect(camera);
    Merge();
    solid_.clear();
    seeThrough_.clear();
    for (Batch& batch : batches_)
        (SeeThrough(*batch.material) ? seeThrough_ : solid_).push_back(&batch);
    std::stable_sort(solid_.begin(), solid_.end(),
                     [](const Batch* a, const Batch* b) { return a->top > b->top; });
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                     [](const Batch* a, const Batch* b) { return a->distance > b->distance; });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawBatches(camera, solid_);
}

void SceneRenderer::DrawSeeThrough(const Camera& camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawShadows(camera, solid_);
    DrawBatches(camera, seeThrough_);
    glDepthMask(GL_TRUE);
}

}  // namespace engine

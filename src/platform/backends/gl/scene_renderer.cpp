// OpenGL renderer backend: draws engine::MeshRenderer objects through engine::Camera with
// engine::Material's shaders.

#include "platform/backends/gl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/render/mesh_catalog.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/shader_names.h"

namespace engine {

namespace {

// The position in this list is the colour's index in the palette sent to the shader.
constexpr std::array<const char*, 8> kPaletteNames{"_Color0", "_Color1", "_Color2", "_Color3",
                                                   "_Color4", "_Color5", "_Color6", "_Color7"};
// A fragment left at this value adds no light under the blending of BeginBlended and keeps 0.68 of
// the colour below it.
const Color kContactShadow{0.0f, 0.0f, 0.0f, 0.32f};

// These materials are drawn blended after the solids, farthest first, on both sides and without a
// contact shadow.
bool SeeThrough(const Material& material) {
    return material.shader() == shaders::kGlow;
}

// Each copy gets a batch of its own, because the centre is sent once per batch, and such a batch
// never counts as still.
bool DrawnAlone(const Material& material) {
    return material.shader() == shaders::kDissolve;
}

// The box starts as a point at the mesh's origin, so it always contains the origin. It may be
// larger than the mesh, which can only make InView keep a copy it could have left out.
SceneRenderer::Box BoundsOf(std::initializer_list<const MeshData*> meshes) {
    SceneRenderer::Box box{vec3(0.0f), vec3(0.0f)};
    for (const MeshData* mesh : meshes) {
        if (!mesh) continue;
        for (const MeshVertex& v : mesh->vertices) {
            box.min = glm::min(box.min, v.position);
            box.max = glm::max(box.max, v.position);
        }
    }
    return box;
}

// Measured from the mesh's origin and never below 0, even for a mesh that lies wholly under it.
float Top(const MeshData& mesh) {
    float top = 0.0f;
    for (const MeshVertex& v : mesh.vertices)
        top = std::max(top, v.position.y);
    return top;
}

// Keeps the merged meshes of this frame's batches and frees the others.
template <class Key, class Value>
void KeepOnly(std::map<Key, Value>& merged, const std::set<Key>& used) {
    std::erase_if(merged, [&](const auto& entry) { return !used.contains(entry.first); });
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_({"lighting.glsl", "lit.vert"}, {"lit.frag"}),
      dissolve_({"mesh.vert"}, {"lighting.glsl", "dissolve.frag"}),
      glow_({"mesh.vert"}, {"glow.frag"}) {}

// Builds a mesh, its shadow, bounds and top on first use and keeps them. An empty result is kept
// as well, so an unknown name is neither built again nor reported again on later frames; the
// caller then skips the object.
const SceneRenderer::KnownMesh* SceneRenderer::MeshNamed(const std::string& name) {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) {
        KnownMesh known{BuildNamedMesh(name), BuildNamedContactShadow(name), {}, 0.0f};
        // The contact shadow reaches past the mesh.
        known.bounds = BoundsOf({&known.data, &known.shadow});
        known.top = Top(known.data);
        it = meshes_.emplace(name, std::move(known)).first;
    }
    if (it->second.data.empty()) {
        if (reported_.insert(name).second) LogWarning("no mesh named " + name);
        return nullptr;
    }
    return &it->second;
}

void SceneRenderer::AddBatch(const Material& material, const KnownMesh& mesh, std::size_t repeat,
                             const glm::mat4& model, vec3 centre, float distance) {
    // Slots are reused to keep the memory of their model lists. A reused slot still holds an older
    // frame's values, so every field must be set again here.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.models.clear();
    batch.models.push_back(model);
    batch.material = &material;
    batch.materialStamp = material.stamp();
    batch.mesh = &mesh;
    batch.centre = centre;
    batch.distance = distance;
    // Ignores the model's turn and scale; it serves only to order the solids. A centre at height 1
    // with a mesh top of 0.5 gives 1.5.
    batch.top = centre.y + mesh.top;
    batch.merged = nullptr;
    batch.shadow = nullptr;
    batch.repeat = repeat;
    batch.still = false;
}

void SceneRenderer::Collect(const Camera& camera) {
    // The batches of the previous call become the ones to compare with, and the older list is
    // overwritten. Pointers into batches_ taken before this are out of date, so Prepare builds its
    // lists again afterwards.
    std::swap(batches_, shown_);
    batchCount_ = 0;
    batchIndex_.clear();
    const vec3 eye = camera.transform().position();
    const World& world = Host::current();
    for (const MeshRenderer* renderer : MeshRenderer::existing()) {
        GameObject& object = renderer->gameObject();
        if (!renderer->switchedOn() || !renderer->sharedMaterial() || &object.world() != &world ||
            object.destroying()) {
            continue;
        }
        const KnownMesh* mesh = MeshNamed(renderer->mesh());
        if (!mesh) continue;
        const Material* material = renderer->sharedMaterial().get();
        const glm::mat4& model = object.transform().localToWorld();
        // The index stored is the one AddBatch is about to fill. Three tiles sharing a material
        // and mesh make one batch with three models; three dissolving copies make three batches
        // with repeats 0, 1 and 2, which keeps their merged meshes apart.
        const auto [look, first] =
            batchIndex_.try_emplace({material, mesh}, LookBatches{batchCount_, 0});
        if (!first && !DrawnAlone(*material)) {
            batches_[look->second.first].models.push_back(model);
            continue;
        }
        // In a shared batch, the centre, distance and top are those of its first copy.
        const vec3 centre = object.transform().position();
        AddBatch(*material, *mesh, look->second.count++, model, centre, glm::distance(eye, centre));
    }
    // Drops slots this frame did not fill. It must happen before anyone takes pointers to the
    // batches.
    batches_.resize(batchCount_);
}

// Whether a copy of the mesh placed by the model is at least partly in front of the camera:
// its box is not wholly beyond one side of the view.
bool SceneRenderer::InView(const Batch& batch, const glm::mat4& model,
                           const glm::mat4& viewProjection) const {
    const Box& box = batch.mesh->bounds;
    const glm::mat4 toClip = viewProjection * model;
    std::array<int, 6> outside{};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks one axis: corner 5 takes the largest x, the smallest
        // y and the largest z.
        const vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const vec4 clip = toClip * vec4(local, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing with w instead of dividing by it also holds for corners behind the camera,
            // where w is negative.
            outside[axis * 2] += clip[axis] < -clip.w;
            outside[axis * 2 + 1] += clip[axis] > clip.w;
        }
    }
    // All eight corners must be beyond the same side. A box whose corners lie beyond different
    // sides counts as in view, so the test errs towards drawing.
    return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

// Copies that moved while out of view on both frames change nothing on screen.
bool SceneRenderer::SameAsShown(const glm::mat4& viewProjection) const {
    // Batches are compared in order, and a different number of them counts as a change. The
    // earlier material is compared by address and stamp only and never read.
    return std::equal(batches_.begin(), batches_.end(), shown_.begin(), shown_.end(),
                      [&](const Batch& now, const Batch& before) {
                          if (now.material != before.material ||
                              now.materialStamp != before.materialStamp ||
                              now.mesh != before.mesh || now.repeat != before.repeat ||
                              now.models.size() != before.models.size()) {
                              return false;
                          }
                          for (std::size_t i = 0; i < now.models.size(); ++i) {
                              if (now.models[i] != before.models[i] &&
                                  (InView(now, now.models[i], viewProjection) ||
                                   InView(before, before.models[i], viewProjection))) {
                                  return false;
                              }
                          }
                          return true;
                      });
}

// Gives each batch its buffers, kept from frame to frame under material, mesh and repeat, and
// finds out which batches stand still. Drawing needs this first, since AddBatch leaves the buffers
// null.
void SceneRenderer::Merge() {
    used_.clear();
    for (Batch& batch : batches_) {
        const BatchKey key{batch.material, batch.mesh, batch.repeat};
        used_.insert(key);
        auto& merged = merged_[key];
        if (!merged) merged = std::make_unique<MergedMesh>();
        const bool moved = merged->Place(batch.mesh->data, batch.models);
        auto [stamp, first] = placedStamps_.try_emplace(key, batch.materialStamp);
        // Still means known at the last merge, with the same copies in the same places and the
        // same material stamp. The stored stamp is replaced only after this comparison.
        batch.still = !moved && !first && stamp->second == batch.materialStamp &&
                      !DrawnAlone(*batch.material);
        stamp->second = batch.materialStamp;
        batch.merged = merged.get();
        if (!batch.mesh->shadow.empty() && !SeeThrough(*batch.material)) {
            auto& mergedShadow = mergedShadows_[key];
            if (!mergedShadow) mergedShadow = std::make_unique<MergedMesh>();
            mergedShadow->Place(batch.mesh->shadow, batch.models);
            batch.shadow = mergedShadow.get();
        }
    }
    // Runs once every key of the frame is in used_; earlier, it would free buffers of batches not
    // yet reached.
    KeepOnly(merged_, used_);
    KeepOnly(mergedShadows_, used_);
    KeepOnly(placedStamps_, used_);
}

// Palette and flat materials share the lit program and differ in uUsePalette. An unknown shader
// also gets the lit program, with one warning per name.
ShaderProgram& SceneRenderer::ProgramFor(const Material& material) {
    const std::string& shader = material.shader();
    if (shader == shaders::kDissolve) return dissolve_;
    if (shader == shaders::kGlow) return glow_;
    if (shader != shaders::kPalette && shader != shaders::kFlat && reported_.insert(shader).second)
        LogWarning("no shader named " + shader + ", drawn with the palette");
    return lit_;
}

void SceneRenderer::SetCamera(ShaderProgram& program, const Camera& camera) {
    const glm::mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("uCameraPosition"), 1,
                 glm::value_ptr(camera.transform().position()));
}

const SceneRenderer::MaterialLook& SceneRenderer::LookOf(const Material& material) {
    // Found by stamp rather than by address, so a changed material misses the cache and its values
    // are looked up by name again.
    const auto [it, added] = looks_.try_emplace(material.stamp());
    if (!added) return it->second;
    MaterialLook& look = it->second;
    for (std::size_t i = 0; i < look.palette.size(); ++i)
        look.palette[i] = material.GetColor(kPaletteNames[i]);
    look.color = material.GetColor("_Color");
    // True for unknown shaders as well, which is how they come to be drawn with the palette.
    look.usePalette = material.shader() != shaders::kFlat;
    look.direction = vec2(material.GetVector("_direction"));
    look.destruction = material.GetFloat("_Destruction");
    return look;
}

void SceneRenderer::SetMaterial(ShaderProgram& program, const Batch& batch) {
    const MaterialLook& look = LookOf(*batch.material);
    // Sends all eight colours from the first one's address, so the palette must stay a contiguous
    // run of at least eight.
    glUniform4fv(program.Uniform("uColors"), 8, glm::value_ptr(look.palette[0]));
    glUniform4fv(program.Uniform("uColor"), 1, glm::value_ptr(look.color));
    glUniform1i(program.Uniform("uUsePalette"), look.usePalette ? 1 : 0);
    glUniform2f(program.Uniform("uDirection"), look.direction.x, look.direction.y);
    glUniform1f(program.Uniform("uDestruction"), look.destruction);
    glUniform3fv(program.Uniform("uCentre"), 1, glm::value_ptr(batch.centre));
}

// Keeps the order of the list and sets only the program, its uniforms and culling. Depth and
// blending must be set beforehand with BeginSolids or BeginBlended.
std::size_t SceneRenderer::DrawBatches(const Camera& camera, const std::vector<Batch*>& batches) {
    std::size_t vertices = 0;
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
        vertices += batch->merged->Draw();
    }
    return vertices;
}

// Borrows the glow program and overwrites its colour; SetMaterial sends the colour again for every
// batch, so later beams are not drawn black.
std::size_t SceneRenderer::DrawShadows(const Camera& camera, const std::vector<Batch*>& batches) {
    std::size_t vertices = 0;
    glow_.Use();
    SetCamera(glow_, camera);
    glUniform4fv(glow_.Uniform("uColor"), 1, glm::value_ptr(kContactShadow));
    glDisable(GL_CULL_FACE);
    for (const Batch* batch : batches) {
        if (batch->shadow) vertices += batch->shadow->Draw();
    }
    return vertices;
}

bool SceneRenderer::Prepare(const Camera& camera) {
    Collect(camera);
    // Looks of materials no longer drawn, or changed since, are read again when needed.
    std::erase_if(looks_, [&](const auto& entry) {
        return std::none_of(batches_.begin(), batches_.end(),
                            [&](const Batch& b) { return b.materialStamp == entry.first; });
    });
    // These lists hold pointers into batches_, valid until the next Collect.
    solid_.clear();
    seeThrough_.clear();
    for (Batch& batch : batches_)
        (SeeThrough(*batch.material) ? seeThrough_ : solid_).push_back(&batch);
    // Highest first, so where a high solid covers a lower one, the lower one's pixels fail the
    // depth test. The stable sort keeps equal heights in collected order, which matters because
    // the layer's contents are compared in order.
    std::stable_sort(solid_.begin(), solid_.end(),
                     [](const Batch* a, const Batch* b) { return a->top > b->top; });
    // Blended surfaces write no depth, so their order decides the result: one at distance 9 is
    // drawn before one at 4.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                     [](const Batch* a, const Batch* b) { return a->distance > b->distance; });
    // Both frames are judged with the present view. A moved camera alone is not reported here;
    // FrameRenderer::Prepare compares the view itself.
    return !SameAsShown(camera.ViewProjection());
}

std::size_t SceneRenderer::DrawOpaque(const Camera& camera, const ScreenFill& fill) {
    // Also fills the buffers that DrawSeeThrough draws, so that call must come after this one in a
    // frame.
    Merge();
    if (layer_.usable()) return DrawThroughLayer(camera, fill);
    return DrawOnScreen(camera, fill);
}

void SceneRenderer::BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::BeginBlended() {
    glEnable(GL_DEPTH_TEST);
    // Blended surfaces are hidden behind solids but do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The solids, the background in the pixels they left free, then their shadows over both.
std::size_t SceneRenderer::DrawDirectly(const Camera& camera, const std::vector<Batch*>& batches,
                                        const std::function<void()>& background) {
    BeginSolids();
    std::size_t vertices = DrawBatches(camera, batches);
    // The background switches blending off, so BeginBlended has to follow it.
    background();
    BeginBlended();
    vertices += DrawShadows(camera, batches);
    // Left on for what is drawn next; glClear also skips the depth buffer while this mask is off.
    glDepthMask(GL_TRUE);
    return vertices;
}

std::size_t SceneRenderer::DrawOnScreen(const Camera& camera, const ScreenFill& fill) {
    // Clearing happens only on this path; a frame shown from the layer does without it.
    fill.clear();
    return DrawDirectly(camera, solid_, fill.background);
}

// The layer holds the still solids with the background and their shadows; what moves is drawn
// over it against its depth. A shadow only ever lies on the ground, under what stands on it, so
// drawing the moving solids after the still shadows rather than before changes no pixel.
std::size_t SceneRenderer::DrawThroughLayer(const Camera& camera, const ScreenFill& fill) {
    still_.clear();
    moving_.clear();
    for (Batch* batch : solid_)
        (batch->still ? still_ : moving_).push_back(batch);
    LayerContents contents{
        {}, camera.ViewProjection(), camera.transform().position(), ScreenSize()};
    // No positions are needed: a batch that moves leaves the still list, and that alone changes
    // the contents.
    for (const Batch* batch : still_)
        contents.batches.emplace_back(batch->merged, batch->materialStamp);
    std::size_t vertices = 0;
    if (contents != layerContents_) {
        // While blocks come to rest one after another the layer would be redrawn every frame
        // for a single use: it is only redrawn for what stood still two frames running.
        const bool settled = !still_.empty() && contents == candidate_;
        // Forgotten before the early returns below, so the old picture is not taken for a current
        // one. For new contents, the first frame goes straight to the screen, a second equal one
        // redraws the layer, and a third reuses it.
        layerContents_.reset();
        candidate_ = std::move(contents);
        if (!settled) return DrawOnScreen(camera, fill);
        layer_.BeginRedraw(candidate_->screen);
        // Asked again because beginning the redraw can leave the layer unusable; the whole frame
        // then goes to the screen.
        if (!layer_.usable()) return DrawOnScreen(camera, fill);
        vertices += DrawDirectly(camera, still_, fill.background);
        layer_.EndRedraw();
        // Recorded only once the layer is completely drawn.
        layerContents_ = candidate_;
    }
    layer_.Show();
    // Sets depth and blending afresh, whatever state showing the layer left behind.
    BeginSolids();
    vertices += 3 + DrawBatches(camera, moving_);
    BeginBlended();
    vertices += DrawShadows(camera, moving_);
    glDepthMask(GL_TRUE);
    return vertices;
}

// Tests against the depth the solids left, so a beam behind a block stays hidden.
std::size_t SceneRenderer::DrawSeeThrough(const Camera& camera) {
    BeginBlended();
    const std::size_t vertices = DrawBatches(camera, seeThrough_);
    glDepthMask(GL_TRUE);
    return vertices;
}

}  // namespace engine

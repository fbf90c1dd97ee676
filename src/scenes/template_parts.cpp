/*
 * Small builders for block templates: a trigger box, a child that draws a mesh, and two ways to
 * get a material no other object holds yet.
 */
#include "scenes/template_parts.h"

#include "art/mesh_names.h"
#include "platform/host/host.h"
#include "platform/render/shader_names.h"
#include "scenes/physics_layers.h"

namespace glissade {

// The centre is relative to the block's origin: 0.5 for an origin at height 0, or 0 for one at
// 0.5, both give a box from height 0 to 1.
engine::Collider& AddCellTrigger(engine::GameObject& block, engine::vec3 centre) {
    block.setLayer(kTriggerLayer);
    return block.AddComponent<engine::Collider>(centre, kCellSize, true);
}

engine::GameObject& AddLook(engine::GameObject& parent, std::string name, const char* mesh,
                            engine::MaterialPtr material) {
    engine::GameObject& look = engine::CreateObject(std::move(name), &parent.transform());
    look.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
    return look;
}

// Dereferences its argument, so the shared material must not be null.
engine::MaterialPtr OwnCopy(const engine::MaterialPtr& shared) {
    return std::make_shared<engine::Material>(*shared);
}

engine::MaterialPtr GlowMaterial(engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::shaders::kGlow);
    material->SetColor("_Color", color);
    return material;
}

}  // namespace glissade

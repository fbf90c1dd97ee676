#include "art/mesh_names.h"
#include "cosmetics/shared_materials.h"
#include "cosmetics/trails.h"
#include "platform/host/host.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_effect.h"
#include "play/player_movement.h"
#include "play/trail_preview.h"
#include "scenes/block_parts.h"
#include "scenes/physics_layers.h"
#include "scenes/template_parts.h"

namespace glissade {

namespace {

// Narrower than a cell: the cube resting on a cell overlaps no neighbour's volume, and it
// slides past the side guards of a one-way pass without touching them.
constexpr engine::vec3 kCubeColliderSize{0.8f};
constexpr engine::Color kShadowColor{0.0f, 0.0f, 0.0f, 0.35f};

TrailPreview& AddTrails(engine::GameObject& cube) {
    engine::GameObject& holder = engine::CreateObject("Trails", &cube.transform());
    auto& preview = holder.AddComponent<TrailPreview>();
    for (const TrailLook& look : kTrails) {
        engine::GameObject& trail = engine::CreateObject(look.name, &holder.transform());
        preview.trailList.push_back(&trail.AddComponent<engine::ParticleEffect>(look.style));
    }
    return preview;
}

}  // namespace

// Renderers in this order: the shadow, then the body, which has a material of its own because
// the level's end dissolves this one cube.
void BuildCube(engine::GameObject& root) {
    root.setTag("Player");
    root.setLayer(kSolidLayer);
    auto& body = root.AddComponent<engine::Rigidbody>();
    root.AddComponent<engine::Collider>(kRaisedCellCentre, kCubeColliderSize, false);
    root.AddComponent<engine::MeshRenderer>(meshes::kCubeShadow, GlowMaterial(kShadowColor));
    root.AddComponent<engine::MeshRenderer>(meshes::kCube, OwnCopy(SharedMaterials::Player()));
    auto& movement = root.AddComponent<PlayerMovement>();
    movement.rb = &body;
    movement.trails = &AddTrails(root);
}

}  // namespace glissade

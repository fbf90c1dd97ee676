/*
 * Hands the engine the functions that build meshes and contact shadows and look up trail styles,
 * plus the sprite order; no mesh is passed ready-made.
 */
#include "art/install_art.h"

#include "art/mesh_library.h"
#include "art/sprite_names.h"
#include "art/trail_styles.h"
#include "platform/render/mesh_catalog.h"
#include "platform/render/particle_style.h"
#include "platform/ui/sprite_catalog.h"

namespace glissade {

void InstallArt() {
    engine::SetMeshSources(BuildLibraryMesh, BuildContactShadow);
    engine::SetParticleStyles(TrailStyleNamed);
    engine::SetSpriteOrder(sprites::kShaderOrder);
}

}  // namespace glissade

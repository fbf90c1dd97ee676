/*
 * Creates each material on its first request and hands out that same object afterwards. Callers
 * share it, so a change made through one pointer reaches the others.
 */
#include "cosmetics/shared_materials.h"

#include "art/mesh_names.h"
#include "platform/core/run_static.h"
#include "platform/render/shader_names.h"

namespace glissade {

namespace {

engine::RunStatic<engine::MaterialPtr> blocks{nullptr};
engine::RunStatic<engine::MaterialPtr> player{nullptr};

engine::MaterialPtr Shared(engine::RunStatic<engine::MaterialPtr>& slot, const char* shader) {
    // The slot is passed by reference so that the new material is kept for later calls.
    if (!slot.get()) slot = std::make_shared<engine::Material>(shader);
    return slot.get();
}

}  // namespace

engine::MaterialPtr SharedMaterials::Blocks() {
    return Shared(blocks, engine::shaders::kPalette);
}

engine::MaterialPtr SharedMaterials::Player() {
    return Shared(player, engine::shaders::kDissolve);
}

}  // namespace glissade

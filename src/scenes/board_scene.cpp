#include "scenes/board_scene.h"

#include <cmath>
#include <string>

#include "art/mesh_names.h"
#include "board/block_holder.h"
#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "common/level_code.h"
#include "cosmetics/shared_materials.h"
#include "editor/raycast_spawn.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/block_templates.h"
#include "scenes/game_manager_object.h"
#include "scenes/physics_layers.h"

namespace glissade {

namespace {

constexpr int kColumns = 12;
// The slot's pointer target is the top face of its tile, on a layer of its own that only the
// editor's pointer ray tests: a ray through a tile's centre meets that tile at any camera
// angle, and the cube's and the passes' rays, level with the blocks, never meet it.
constexpr engine::vec3 kSlotTargetCentre{0.0f, -0.05f, 0.0f};
constexpr engine::vec3 kSlotTargetSize{1.0f, 0.1f, 1.0f};

SlotBoard& BuildSlots(const BoardSceneSettings& settings, BlockHolder& holder) {
    engine::GameObject& board = engine::CreateObject("Board");
    auto& slots = board.AddComponent<SlotBoard>();
    for (int i = 0; i < kSlotCount; ++i) {
        engine::GameObject& slotObject =
            engine::CreateObject("Ground " + std::to_string(i), &board.transform());
        slotObject.transform().setLocalPosition(SlotCentre(i));
        slotObject.setLayer(kSlotTargetLayer);
        slotObject.AddComponent<engine::MeshRenderer>(meshes::kGroundTile,
                                                      SharedMaterials::Blocks());
        if (settings.slotColliders) {
            slotObject.AddComponent<engine::Collider>(kSlotTargetCentre, kSlotTargetSize, true);
        }
        auto& slot = slotObject.AddComponent<GroundSlot>();
        slot.index = i;
        slot.blockHolder = &holder;
        slots.slots[static_cast<std::size_t>(i)] = slot;
    }
    return slots;
}

}  // namespace

engine::vec3 SlotCentre(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {5.5f - static_cast<float>(column), 0.0f, static_cast<float>(row) - 8.0f};
}

int SlotIndexAt(engine::vec3 position) {
    const int column = static_cast<int>(std::floor(6.0f - position.x));
    const int row = static_cast<int>(std::floor(position.z + 8.5f));
    if (column < 0 || column >= kColumns || row < 0 || row * kColumns >= kSlotCount) return -1;
    return row * kColumns + column;
}

engine::GameObject& BuildBoardCamera() {
    engine::GameObject& object = engine::CreateObject("Main Camera");
    object.setTag("MainCamera");
    // Down first (+z to -y), then a half turn about the vertical so the screen's top is -z.
    const engine::quat lookDown = glm::angleAxis(glm::radians(90.0f), engine::vec3(1, 0, 0));
    object.transform().setRotation(engine::TurnAboutY(180.0f) * lookDown);
    object.transform().setPosition({0.0f, 21.0f, 0.0f});
    object.AddComponent<engine::Camera>();
    return object;
}

BlockHolder& BuildBoardScene(const BoardSceneSettings& settings) {
    // Cells have their edges at whole x and at half z (centres at x = 5.5 - column, z = row - 8).
    engine::Physics().AlignGrid({0.0f, 0.5f});
    GameManager& manager = BuildGameManager();
    manager.isGeneratedLevel = settings.isGeneratedLevel;
    manager.seed = settings.seed;
    manager.winBooking = &manager.gameObject().AddComponent<WinBooking>();
    manager.winBooking->mode = settings.winMode;

    auto& holder = engine::CreateObject("BlockHolder").AddComponent<BlockHolder>();
    holder.blockList = BlockCatalogue();

    SlotBoard& board = BuildSlots(settings, holder);
    // The pointer tool starts the decoding; without slot targets its tools find nothing.
    if (settings.decodeOnStart) {
        auto& spawn = engine::CreateObject("RaycastSpawn").AddComponent<RaycastSpawn>();
        spawn.holder = &holder;
        spawn.board = &board;
        spawn.pointerLayers = 1u << kSlotTargetLayer;
    }
    return holder;
}

}  // namespace glissade

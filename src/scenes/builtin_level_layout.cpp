#include "scenes/builtin_level_layout.h"

#include "board/ground_slot.h"
#include "board/level_code.h"
#include "board/slot_callbacks.h"
#include "common/block_kind.h"
#include "menus/hold_cube_while_dropping.h"
#include "menus/random_drop.h"
#include "platform/core/host.h"
#include "platform/core/log.h"
#include "play/player_movement.h"

namespace glissade {

void BuiltinLevelLayout::Awake() {
    if (const auto problem = FindLevelCodeProblem(code)) {
        engine::DebugLog("the built-in level cannot be laid out: " + *problem);
        return;
    }
    if (SlotCallbacks::GenerateLevel(code)) DropBlocksIn();
}

// The cube stays on its cell and waits for the others to land.
void BuiltinLevelLayout::DropBlocksIn() {
    engine::GameObject* board = engine::FindObject("Board");
    if (!board) return;
    auto& hold = gameObject().AddComponent<HoldCubeWhileDropping>();
    for (GroundSlot* slot : board->GetComponentsInChildren<GroundSlot>()) {
        engine::GameObject* block = slot->holding.get();
        if (!block) continue;
        if (slot->holdingIndex == static_cast<int>(BlockKind::player)) {
            if (auto* cube = block->GetComponent<PlayerMovement>()) hold.Hold(*cube);
        } else {
            hold.drops.emplace_back(&block->AddComponent<RandomDrop>());
        }
    }
}

}  // namespace glissade

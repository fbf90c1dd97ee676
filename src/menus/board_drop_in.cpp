/*
 * Walks the board's slots once and splits their blocks: the cube is handed to a hold component,
 * while the others each get a drop component that the hold lists too. BoardDropping finds that
 * hold in the scene and answers by whether it is active and enabled.
 */
#include "menus/board_drop_in.h"

#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "common/block_kind.h"
#include "common/scene_ids.h"
#include "menus/hold_cube_while_dropping.h"
#include "menus/random_drop.h"
#include "platform/host/host.h"
#include "play/player_movement.h"

namespace glissade {

void DropBoardIn(engine::GameObject& owner) {
    const SlotBoard* board = engine::FindObjectOfType<SlotBoard>();
    if (!board || engine::Scenes().activeIndex() == kLevelEditorScene) return;
    auto& hold = owner.AddComponent<HoldCubeWhileDropping>();
    for (const engine::Ref<GroundSlot>& slotRef : board->slots) {
        GroundSlot* slot = slotRef.get();
        engine::GameObject* block = slot ? slot->holding.get() : nullptr;
        // Only blocks already in their slots are seen here; one placed after this loop gets no
        // drop.
        if (!block) continue;
        if (slot->holdingIndex == static_cast<int>(BlockKind::player)) {
            if (auto* cube = block->GetComponent<PlayerMovement>()) hold.Hold(*cube);
        } else {
            hold.drops.emplace_back(&block->AddComponent<RandomDrop>());
        }
    }
}

bool BoardDropping() {
    const auto* hold = engine::FindObjectOfType<HoldCubeWhileDropping>();
    return hold && hold->isActiveAndEnabled();
}

void BoardDropIn::Start() {
    DropBoardIn(gameObject());
}

}  // namespace glissade

/*
 * Switches the meshes of the one-way passes whenever the board's level code changes. Each late
 * update encodes the board and compares it with the last code handled; a new code is decoded into
 * the solver's board, whose cell roles pick the mesh for each pass.
 */
#include "editor/one_way_pass_looks.h"

#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "play/portal.h"
#include "play/solver/board_model.h"

namespace glissade {

void OneWayPassLooks::LateUpdate() {
    if (!board) return;
    std::string code = board->Contents().LevelCode();
    if (code == shown_) return;
    ShowPasses(code);
    // Stored even if the code could not be decoded, so the same board is not decoded again on the
    // next frame.
    shown_ = std::move(code);
}

// The solver's board closes the passes exactly as play does when the level starts.
void OneWayPassLooks::ShowPasses(const std::string& code) {
    const auto model = BoardModel::FromLevelCode(code);
    if (!model) return;
    for (const engine::Ref<GroundSlot>& slot : board->slots) {
        if (!slot || slot->holdingIndex != static_cast<int>(BlockKind::oneDirectionPass)) continue;
        engine::GameObject* block = slot->holding.get();
        Portal* pass = block ? block->GetComponent<Portal>() : nullptr;
        if (!pass || !pass->activeMesh || !pass->inactiveMesh) continue;
        const bool closed = model->cell(slot->index).role == CellRole::solid;
        pass->activeMesh->SetActive(!closed);
        pass->inactiveMesh->SetActive(closed);
    }
}

}  // namespace glissade

/*
 * Holds one board cell's block and keeps it in step with the other cells through static events
 * that all slots share. Callers broadcast a slot index, and each slot ignores the calls that don't
 * match its own. The one-cube, one-goal and coin limits work by broadcast too: before placing such
 * a block a slot raises an event, and the current holders clear themselves or report their index.
 * Awake makes the lasting subscriptions, so a slot must be awake before a broadcast can reach it.
 */
#include "board/ground_slot.h"

#include <string>

#include "board/block_holder.h"
#include "board/slot_callbacks.h"
#include "common/block_kind.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "play/game_manager.h"
#include "play/redirect.h"

namespace glissade {

namespace {

// Cube, coin and one-time pass stand at this height whatever the slot's height.
constexpr float kRaisedBlockHeight = 0.5f;

bool StandsRaised(int kind) {
    // The digit check comes first so that InfoOf is asked only about kinds that pass it.
    return IsBlockKindDigit(kind) && InfoOf(static_cast<BlockKind>(kind)).raised;
}

}  // namespace

void GroundSlot::Awake() {
    SetEventListener();
    IsPlayer.Subscribe(*this, &GroundSlot::CheckForPlayer);
    IsGoal.Subscribe(*this, &GroundSlot::CheckForGoal);
    IsCoin.Subscribe(*this, &GroundSlot::CheckForCoin);
}

void GroundSlot::SetEventListener() {
    SlotCallbacks::CallSlot.Subscribe(*this, &GroundSlot::SendInfos);
    SlotCallbacks::SetSlot.Subscribe(*this, &GroundSlot::SetSlot);
    SlotCallbacks::SetSlotWithRotation.Subscribe(*this, &GroundSlot::SetSlotWithRotation);
    SlotCallbacks::ClearAll.Subscribe(*this, &GroundSlot::ClearSlot);
}

void GroundSlot::Start() {
    // In played levels the editor's pointer ray must find no slot.
    if (GameManager::generatedLevel.get()) {
        if (auto* collider = GetComponent<engine::Collider>()) collider->setEnabled(false);
    }
}

void GroundSlot::SendInfos(int _index) {
    if (_index != index) return;
    SlotCallbacks::AddContent(std::to_string(holdingIndex), std::to_string(rotation));
}

void GroundSlot::SetSlot(int _index, int _blockIndex) {
    if (_index != index) return;
    AssignBlock(CatalogueTemplate(_blockIndex), _blockIndex);
}

void GroundSlot::SetSlotWithRotation(int _index, int _blockIndex, int _rotation) {
    if (_index != index) return;
    // The lookup runs before AssignBlock, so an unknown kind throws while the slot still has its
    // old block.
    AssignBlock(CatalogueTemplate(_blockIndex), _blockIndex);
    // Turns add up from the 0 that a placement sets: 3 ends at rotation 3, while 6 wraps round to
    // 2.
    for (int turn = 0; turn < _rotation; ++turn)
        RotateSlot();
}

const engine::Template* GroundSlot::CatalogueTemplate(int blockIndex) const {
    if (!blockHolder || blockIndex < 0 ||
        blockIndex >= static_cast<int>(blockHolder->blockList.size())) {
        throw UnknownBlockKind("slot " + std::to_string(index) + " asks for block kind " +
                               std::to_string(blockIndex) +
                               ", which the block catalogue does not hold");
    }
    return blockHolder->blockList[blockIndex];
}

// Only the asking slot listens on ReturnCoinIndex during the count, so each coin is listed once.
// With four coins on the board a fifth is accepted; with five the list is full and the coin is
// refused. The final Clear keeps this slot from adding entries to a later count.
bool GroundSlot::AcceptsCoin() {
    ReturnCoinIndex.Subscribe(*this, &GroundSlot::FillCoinSlotList);
    SlotsWithCoins->clear();
    IsCoin.Raise();
    const bool full = static_cast<int>(SlotsWithCoins->size()) >= kMaxCoins;
    if (full) SlotsWithCoins->clear();
    ReturnCoinIndex.Clear();
    return !full;
}

// The broadcasts must come before holdingIndex changes, or this slot would answer its own call and
// clear the block it had just placed. A refused coin leaves the current block untouched.
void GroundSlot::AssignBlock(const engine::Template* blockTemplate, int _holdingIndex) {
    switch (static_cast<BlockKind>(_holdingIndex)) {
        case BlockKind::coin:
            if (!AcceptsCoin()) return;
            break;
        case BlockKind::goal:
            IsGoal.Raise();
            break;
        case BlockKind::player:
            IsPlayer.Raise();
            break;
        default:
            break;
    }
    if (auto* old = holding.get()) engine::Destroy(*old);
    holding = nullptr;
    holdingIndex = _holdingIndex;
    rotation = 0;
    // A null template still records the kind, with no object in holding.
    if (!blockTemplate) return;
    engine::GameObject& block =
        engine::Instantiate(*blockTemplate, transform().position(), engine::kIdentity);
    holding = block;
    if (StandsRaised(_holdingIndex)) {
        engine::vec3 p = block.transform().position();
        p.y = kRaisedBlockHeight;
        block.transform().setPosition(p);
    }
}

void GroundSlot::RotateSlot() {
    // The count advances even when there is no object to turn, which is why ClearSlot resets
    // rotation for an empty slot too.
    rotation = (rotation + 1) % 4;
    engine::GameObject* block = holding.get();
    if (!block) return;
    block->transform().setRotation(engine::TurnAboutY(AngleOfRotation(rotation)));
    if (holdingIndex != static_cast<int>(BlockKind::directionChange)) return;
    // Turning the object isn't enough here: Redirect keeps its own direction, which must follow
    // the rotation.
    if (auto* redirect = block->GetComponent<Redirect>()) {
        redirect->newDirection = FacingOfRotation(rotation);
    }
}

void GroundSlot::ClearSlot() {
    if (holdingIndex != 0) {
        holdingIndex = 0;
        if (auto* old = holding.get()) engine::Destroy(*old);
        holding = nullptr;
    }
    rotation = 0;
}

void GroundSlot::CheckForPlayer() {
    if (holdingIndex == static_cast<int>(BlockKind::player)) ClearSlot();
}

void GroundSlot::CheckForGoal() {
    if (holdingIndex == static_cast<int>(BlockKind::goal)) ClearSlot();
}

void GroundSlot::CheckForCoin() {
    if (holdingIndex == static_cast<int>(BlockKind::coin)) ReturnCoinIndex.Raise(index);
}

void GroundSlot::FillCoinSlotList(int _index) {
    SlotsWithCoins->push_back(_index);
}

}  // namespace glissade

/*
 * Finds the live objects of a played level, copies what a swipe can change into a snapshot, and
 * writes a snapshot back onto the same objects. Find hands out a board only with a cube and a game
 * manager, which the other methods then use without checking. Snapshots name blocks by slot index,
 * while ModelStateNow reads the same slots but numbers coins and passes by their order.
 */
#include "menus/play_board.h"

#include <algorithm>

#include "board/block_holder.h"
#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "common/block_kind.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "play/coin_display.h"
#include "play/game_manager.h"
#include "play/goal.h"
#include "play/one_time_pass.h"
#include "play/player_movement.h"
#include "play/trail_preview.h"

namespace glissade {

namespace {

constexpr float kCoinHeight = 0.5f;

// Goes by the slot's kind, not by its object: a slot of kind coin whose holding is null is one
// whose coin was taken.
bool Holds(const GroundSlot& slot, BlockKind kind) {
    return slot.holdingIndex == static_cast<int>(kind);
}

OneTimePass* PassOf(const GroundSlot& slot) {
    engine::GameObject* block = slot.holding.get();
    return block && Holds(slot, BlockKind::oneTimePass) ? block->GetComponent<OneTimePass>()
                                                        : nullptr;
}

bool Contains(const std::vector<int>& slots, int index) {
    return std::find(slots.begin(), slots.end(), index) != slots.end();
}

bool GoalIsOpen(const GameManager& gm) {
    const Goal* goal = gm.goal ? gm.goal->GetComponent<Goal>() : nullptr;
    return goal && goal->active;
}

}  // namespace

std::optional<PlayBoard> PlayBoard::Find() {
    engine::GameObject* cube = engine::FindWithTag("Player");
    const SlotBoard* board = engine::FindObjectOfType<SlotBoard>();
    if (!cube || !board) return std::nullopt;
    PlayBoard found;
    found.cube_ = cube->GetComponent<PlayerMovement>();
    found.gm_ = engine::FindObjectOfType<GameManager>();
    // Empty references are skipped, so a position in slots_ can differ from the slot's own index;
    // snapshots store the index.
    for (const engine::Ref<GroundSlot>& slot : board->slots) {
        if (slot) found.slots_.push_back(slot.get());
    }
    if (!found.cube_ || !found.gm_) return std::nullopt;
    return found;
}

PlaySnapshot PlayBoard::Take() const {
    PlaySnapshot snapshot{.cubePosition = cube_->transform().position(),
                          .coinsCollected = gm_->coinsCollected,
                          .goalOpen = GoalIsOpen(*gm_)};
    for (const GroundSlot* slot : slots_) {
        if (Holds(*slot, BlockKind::coin) && slot->holding)
            snapshot.coinsLeft.push_back(slot->index);
        if (const OneTimePass* pass = PassOf(*slot)) {
            if (pass->triggered) snapshot.passesEntered.push_back(slot->index);
            if (pass->col->enabled()) snapshot.passesClosed.push_back(slot->index);
        }
    }
    return snapshot;
}

void PlayBoard::Restore(const PlaySnapshot& snapshot) const {
    engine::Rigidbody& body = *cube_->rb;
    body.setVelocity(engine::vec3(0.0f));
    cube_->transform().setPosition(snapshot.cubePosition);
    cube_->swipeDirection = Direction::none;
    if (cube_->trails) cube_->trails->StopAll();
    GiveBackCoins(snapshot);
    RestorePasses(snapshot);
    gm_->coinsCollected = snapshot.coinsCollected;
    if (gm_->coinDisplay) gm_->coinDisplay->Rewind(snapshot.coinsCollected);
    // Only locking is needed here: a goal that was open in the snapshot is left as it is.
    if (!snapshot.goalOpen && GoalIsOpen(*gm_)) gm_->LockGoal();
}

// A coin taken is destroyed; it comes back as a new copy of the catalogue's coin.
void PlayBoard::GiveBackCoins(const PlaySnapshot& snapshot) const {
    // Refills a slot only if it is empty now and had its coin in the snapshot. With coins on slots
    // 3 and 7 and coinsLeft {7}, slot 7 gets a coin back and slot 3, emptied earlier, stays empty.
    for (GroundSlot* slot : slots_) {
        if (!Holds(*slot, BlockKind::coin) || slot->holding ||
            !Contains(snapshot.coinsLeft, slot->index))
            continue;
        const engine::Template* coin =
            slot->blockHolder->blockList[static_cast<int>(BlockKind::coin)];
        engine::vec3 at = slot->transform().position();
        at.y = kCoinHeight;
        slot->holding = engine::Instantiate(*coin, at, engine::kIdentity);
    }
}

void PlayBoard::RestorePasses(const PlaySnapshot& snapshot) const {
    for (const GroundSlot* slot : slots_) {
        OneTimePass* pass = PassOf(*slot);
        if (!pass) continue;
        // Collider, cube and wall must change together: a closed pass has its collider and wall on
        // and its cube hidden, an open one the reverse.
        const bool closed = Contains(snapshot.passesClosed, slot->index);
        pass->triggered = Contains(snapshot.passesEntered, slot->index);
        pass->col->setEnabled(closed);
        pass->cube->SetActive(!closed);
        pass->wall->SetActive(closed);
    }
}

// Coins and one-time passes are numbered in slot order, as the solver's board numbers them.
ModelState PlayBoard::ModelStateNow() const {
    ModelState state;
    const engine::vec3 at = cube_->transform().position();
    float nearest = 1e9f;
    int coin = 0, pass = 0;
    for (const GroundSlot* slot : slots_) {
        const engine::vec3 centre = slot->transform().position();
        // Height is ignored, and on a tie the earlier slot wins. A cube 0.1 from one centre along
        // x and 0.9 from the next gets the first one's index.
        const float distance = std::abs(centre.x - at.x) + std::abs(centre.z - at.z);
        if (distance < nearest) {
            nearest = distance;
            state.cell = slot->index;
        }
        if (Holds(*slot, BlockKind::coin) && coin < GroundSlot::kMaxCoins) {
            // A taken coin still uses up its number, so later coins keep their bits: with three
            // coins and only the second taken, coinsTaken is 2.
            if (!slot->holding) state.coinsTaken |= static_cast<std::uint8_t>(1u << coin);
            ++coin;
        }
        if (const OneTimePass* used = PassOf(*slot)) {
            if (used->col->enabled()) state.closedPasses.set(pass);
            ++pass;
        }
    }
    return state;
}

}  // namespace glissade

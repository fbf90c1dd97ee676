#include "menus/locked_goal_notice.h"

#include <glm/geometric.hpp>
#include <string>

#include "platform/host/host.h"
#include "platform/ui/rect_transform.h"
#include "play/game_manager.h"
#include "play/goal.h"
#include "play/player_movement.h"

namespace glissade {

namespace {

// Within this of the goal's centre, the cube stands on its cell.
constexpr float kOnCell = 0.25f;

std::string CoinsStillNeeded(int coins) {
    if (coins == 1) return "1 more coin opens the goal";
    return std::to_string(coins) + " more coins open the goal";
}

}  // namespace

void LockedGoalNotice::Update() {
    if (!notice) return;
    const bool show = CubeRestsOnLockedGoal();
    if (show) {
        if (text) text->text = CoinsStillNeeded(gm->goalUnlock - gm->coinsCollected);
        PlaceAwayFromGoal();
    }
    if (notice->activeSelf() != show) notice->SetActive(show);
}

// On the half of the screen the goal is not on, clear of the top and bottom controls, so
// that the notice never hides the cube it speaks of.
void LockedGoalNotice::PlaceAwayFromGoal() {
    auto* rect = notice->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const bool goalInUpperHalf = gm->goal->transform().position().z < 0.0f;
    const engine::vec2 anchor{0.5f, goalInUpperHalf ? 0.0f : 1.0f};
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = {0.0f, goalInUpperHalf ? clearOfBottom : -clearOfTop};
}

bool LockedGoalNotice::CubeRestsOnLockedGoal() const {
    const engine::GameObject* goalObject = gm ? gm->goal.get() : nullptr;
    const auto* goal = goalObject ? goalObject->GetComponent<Goal>() : nullptr;
    if (!goal || goal->active || gm->coinsCollected >= gm->goalUnlock) return false;
    const engine::GameObject* cubeObject = engine::FindWithTag("Player");
    const auto* cube = cubeObject ? cubeObject->GetComponent<PlayerMovement>() : nullptr;
    if (!cube || !cube->rb || glm::length(cube->rb->velocity()) > cube->maxVelocityToMove)
        return false;
    const engine::vec3 apart = cube->transform().position() - goalObject->transform().position();
    return glm::length(engine::vec2(apart.x, apart.z)) < kOnCell;
}

}  // namespace glissade

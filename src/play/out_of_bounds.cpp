/*
 * Ends the level when the cube leaves the volume. The exit starts two independent tasks: Restart
 * reloads the scene after its delay, while Destruct stops the cube and dissolves it step by step.
 * TakeBackFall cancels both and undoes what Destruct did to the cube's look and control.
 */
#include "play/out_of_bounds.h"

#include "art/sound_effects.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "play/cube_dissolve.h"
#include "play/player_movement.h"

namespace glissade {

namespace {
constexpr float kRestartDelay = 2.0f;
// The dissolve advances one frame's worth per wait, slower than in the goal.
constexpr float kDissolveStep = 0.05f;
}  // namespace

void OutOfBounds::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayEffect("fall");
    cubeFell.Raise();
    fallen_ = other.gameObject();
    StartTask(Restart());
    StartTask(Destruct(other.gameObject()));
}

void OutOfBounds::TakeBackFall() {
    // Must happen while Restart is still waiting, or the scene would reload despite the undo.
    StopAllTasks();
    engine::GameObject* cube = fallen_.get();
    fallen_ = nullptr;
    // Back to zero so that a later fall dissolves from the start; Destruct's loop would otherwise
    // resume from the old amount.
    destructionAmount = 0.0f;
    if (!cube) return;
    SetDissolveAmount(*cube, 0.0f);
    if (auto* movement = cube->GetComponent<PlayerMovement>()) movement->playerHasControl = true;
}

engine::Task OutOfBounds::Restart() {
    co_await engine::WaitForSeconds{kRestartDelay};
    engine::Scenes().Load(engine::Scenes().activeIndex());
}

engine::Task OutOfBounds::Destruct(engine::Ref<engine::GameObject> player) {
    const engine::WaitForSeconds step{kDissolveStep};
    auto* movement = player ? player->GetComponent<PlayerMovement>() : nullptr;
    if (!movement) co_return;
    movement->playerHasControl = false;
    movement->rb->setVelocity(engine::vec3(0.0f));
    direction = DissolveDirection(movement->lastMovement);
    SetDissolveDirection(*player, direction);
    while (destructionAmount < 1.0f) {
        co_await step;
        // Checked again after every wait, because the cube may have gone in the meantime.
        if (!player) co_return;
        destructionAmount = NextDissolveAmount(destructionAmount, engine::Time().deltaTime());
        SetDissolveAmount(*player, destructionAmount);
    }
}

}  // namespace glissade

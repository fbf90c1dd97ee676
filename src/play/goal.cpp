/*
 * Turns the cube's entry into an open goal into a win. The trigger callback only sets the flag and
 * keeps the cube; Update acts on them, booking the win once and then pinning and dissolving the
 * cube frame after frame. EndLevel runs beside this as a task and brings up the victory panel
 * after its wait.
 */
#include "play/goal.h"

#include <cstdint>

#include "ads_haptics/vibration.h"
#include "art/sound_effects.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "play/cube_dissolve.h"
#include "play/game_manager.h"
#include "play/player_movement.h"
#include "play/swipe_events.h"
#include "play/win_booking.h"

namespace glissade {

namespace {

constexpr std::int64_t kVibrationMilliseconds = 50;
constexpr float kCubeHeight = 0.5f;

}  // namespace

void Goal::Start() {
    gm = engine::FindObjectOfType<GameManager>();
}

void Goal::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (active) {
        triggered = true;
        if (SwipeEvents::vibration) Vibration::Vibrate(kVibrationMilliseconds);
        PlayEffect("goal");
    }
    player = other.gameObject();
}

void Goal::Update() {
    if (active && beam) beam->SetActive(true);
    if (!triggered) return;
    // The triggered flag stays set, so without this check each frame would book the win again and
    // start another EndLevel.
    if (!currentlyEnding) BookWin();
    if (engine::GameObject* cube = player.get()) CaptureCube(*cube);
}

// Once per level; what the win books is the scene's to say.
void Goal::BookWin() {
    // Set before the check of gm, so a scene without a manager does not come back here every frame
    // either.
    currentlyEnding = true;
    StartTask(EndLevel());
    if (!gm) return;
    if (gm->resetButton) gm->resetButton->setEnabled(false);
    if (gm->winBooking) gm->winBooking->Book();
}

// Held on the goal's cell, out of the player's hands, dissolving the way it came in.
void Goal::CaptureCube(engine::GameObject& cube) {
    auto* movement = cube.GetComponent<PlayerMovement>();
    if (!movement) return;
    // With control off, PlayerMovement's fixed step cannot start a move from a swipe or key.
    movement->playerHasControl = false;
    movement->rb->setVelocity(engine::vec3(0.0f));
    engine::vec3 centre = transform().position();
    centre.y = kCubeHeight;
    cube.transform().setPosition(centre);
    direction = DissolveDirection(movement->lastMovement);
    SetDissolveDirection(cube, direction);
    destructionAmount = NextDissolveAmount(destructionAmount, engine::Time().deltaTime());
    SetDissolveAmount(cube, destructionAmount);
}

engine::Task Goal::EndLevel() {
    co_await engine::WaitForSeconds{timeToEndLevel};
    if (!gm) co_return;
    if (gm->victoryPanel) gm->victoryPanel->SetActive(true);
    PlayEffect("win");
}

}  // namespace glissade

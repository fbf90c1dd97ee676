#include "play/player_movement.h"

#include <cmath>

#include "common/pause_state.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "play/swipe_events.h"
#include "play/trail_preview.h"

namespace glissade {

namespace {

// A move starts only when the neighbouring cell is free; a slide stops this far before an
// obstacle, which leaves the cube within reach of the snap onto its cell.
constexpr float kStartLookAhead = 1.0f;
constexpr float kStopLookAhead = 0.6f;
constexpr float kCreatedHeight = 0.7f;

engine::vec3 LookAheadOf(Direction direction) {
    switch (direction) {
        case Direction::up:
            return {0.0f, 0.0f, -1.0f};
        case Direction::down:
            return {0.0f, 0.0f, 1.0f};
        case Direction::left:
            return {1.0f, 0.0f, 0.0f};
        case Direction::right:
            return {-1.0f, 0.0f, 0.0f};
        case Direction::none:
            break;
    }
    return engine::vec3(0.0f);
}

// Nearest half unit, halfway values going to the even neighbour (the default rounding mode).
float SnapHalf(float v) {
    return std::nearbyint(2.0f * v) / 2.0f;
}

}  // namespace

void PlayerMovement::Awake() {
    const float s = movementSpeed;
    dirUp = {0.0f, 0.0f, -s};
    dirDown = {0.0f, 0.0f, s};
    dirLeft = {s, 0.0f, 0.0f};
    dirRight = {-s, 0.0f, 0.0f};
    layerMask = ~layerMask;
    gameObject().setName("Player");
    trailIndex = engine::Prefs().GetInt(prefkeys::kTrail, 0);
    trails->StopAll();
    engine::vec3 p = transform().position();
    p.y = kCreatedHeight;
    transform().setPosition(p);
    // A key still held from the scene before is no new press.
    axisPresses_.lastVertical = engine::Input().GetAxisRaw("Vertical");
    axisPresses_.lastHorizontal = engine::Input().GetAxisRaw("Horizontal");
    // In the editor the cube is a block being placed, not played: keys and drags there pan
    // and paint, and must not slide it into coins or the goal.
    if (engine::Scenes().activeIndex() == kLevelEditorScene) setEnabled(false);
}

void PlayerMovement::Start() {
    SwipeEvents::SwipeInitiated.Subscribe(*this, &PlayerMovement::EventTest);
}

void PlayerMovement::OnDestroy() {
    SwipeEvents::SwipeInitiated.Unsubscribe(*this);
}

void PlayerMovement::EventTest(directions direction) {
    swipeDirection = direction;
}

engine::vec3 PlayerMovement::VelocityOf(directions direction) const {
    switch (direction) {
        case directions::up:
            return dirUp;
        case directions::down:
            return dirDown;
        case directions::left:
            return dirLeft;
        case directions::right:
            return dirRight;
        case directions::none:
            break;
    }
    return engine::vec3(0.0f);
}

void PlayerMovement::Update() {
    ReadAxisPresses();
}

void PlayerMovement::ReadAxisPresses() {
    const engine::InputState& input = engine::Input();
    const float vertical = input.GetAxisRaw("Vertical");
    const float horizontal = input.GetAxisRaw("Horizontal");
    AxisPresses& presses = axisPresses_;
    // While paused no press is taken, as no swipe is.
    if (!pausePanelOpen.get()) {
        if (vertical != presses.lastVertical) {
            presses.up = presses.up || vertical > 0.0f;
            presses.down = presses.down || vertical < 0.0f;
        }
        if (horizontal != presses.lastHorizontal) {
            presses.right = presses.right || horizontal > 0.0f;
            presses.left = presses.left || horizontal < 0.0f;
        }
    }
    presses.lastVertical = vertical;
    presses.lastHorizontal = horizontal;
}

bool PlayerMovement::AtRest() const {
    return glm::length(rb->velocity()) <= maxVelocityToMove;
}

// Presses are read before the fixed steps too, so a move starts in the frame of its press,
// and in every frame, so a press in a frame without a fixed step is not missed.
void PlayerMovement::FixedUpdate() {
    ReadAxisPresses();
    if (AtRest()) trails->StopAll();
    if (AtRest() && playerHasControl && !pausePanelOpen.get()) {
        AtRestStep();
    } else {
        MovingStep();
    }
}

// Each asked direction is tried in turn and the velocity set last stays. The look-ahead of the
// slide then follows that velocity: a blocked direction tried after it must not turn
// lastMovement away, or the cube would stop one step off its cell and never leave it.
void PlayerMovement::AtRestStep() {
    trails->StopAll();
    SnapToGrid();
    AxisPresses& presses = axisPresses_;
    directions started = directions::none;
    const auto tryMove = [this, &started](bool asked, directions direction) {
        if (TryMove(asked, direction)) started = direction;
    };
    tryMove(presses.up || swipeDirection == directions::up, directions::up);
    tryMove(presses.down || swipeDirection == directions::down, directions::down);
    tryMove(presses.right || swipeDirection == directions::right, directions::right);
    tryMove(presses.left || swipeDirection == directions::left, directions::left);
    swipeDirection = directions::none;
    presses.up = presses.down = presses.left = presses.right = false;
    if (started == directions::none) return;
    lastMovement = started;
    MoveStarted.Raise(started);
}

void PlayerMovement::SnapToGrid() {
    const engine::vec3 p = transform().position();
    transform().setPosition({SnapHalf(p.x), p.y, SnapHalf(p.z)});
}

// A blocked move still turns lastMovement towards the obstacle.
bool PlayerMovement::TryMove(bool asked, directions direction) {
    if (!asked) return false;
    ray = {transform().position(), LookAheadOf(direction)};
    lastMovement = direction;
    if (Blocked(kStartLookAhead)) return false;
    rb->setVelocity(VelocityOf(direction));
    return true;
}

void PlayerMovement::MovingStep() {
    // A cube held still (in the goal, behind the pause menu) leaves no trail: one sparkling on
    // the spot would keep a resting screen redrawing.
    if (!AtRest()) trails->Activate(trailIndex);
    if (lastMovement != directions::none) {
        ray = {transform().position(), LookAheadOf(lastMovement)};
    }
    if (Blocked(kStopLookAhead)) rb->setVelocity(engine::vec3(0.0f));
}

bool PlayerMovement::Blocked(float length) const {
    return engine::Physics().Raycast(ray.origin, ray.direction, length,
                                     static_cast<std::uint32_t>(layerMask));
}

}  // namespace glissade

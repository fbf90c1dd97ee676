#include "replay.h"

#include <string>

#include "platform/core/headless_driver.h"
#include "platform/physics/box_collider.h"
#include "play/player_movement.h"
#include "scenes/board_scene.h"
#include "scenes/play_scene.h"

namespace glissade {

namespace {

// One fixed step per frame, as the game runs at 50 frames a second: every frame's update sees
// each physics step, so a stopper acts in the frame after the cube enters it.
constexpr float kFrame = 0.02f;
constexpr float kSettleSeconds = 1.0f;
constexpr float kLongestWait = 30.0f;
// The test play's scene index: a replay books nothing for a built-in level.
constexpr int kReplayScene = 2;
constexpr float kSwipePixels = 50.0f;
constexpr engine::vec2 kSwipeStart{270.0f, 480.0f};

engine::vec2 SwipeDelta(Direction direction) {
    switch (direction) {
        case Direction::up:
            return {0.0f, kSwipePixels};
        case Direction::down:
            return {0.0f, -kSwipePixels};
        case Direction::left:
            return {-kSwipePixels, 0.0f};
        case Direction::right:
            return {kSwipePixels, 0.0f};
        case Direction::none:
            break;
    }
    return engine::vec2(0.0f);
}

bool Overlap(const engine::Collider::Bounds& a, const engine::Collider::Bounds& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a.max[axis] <= b.min[axis] || b.max[axis] <= a.min[axis]) return false;
    }
    return true;
}

int CountCoins(const engine::Host& host) {
    int coins = 0;
    for (const auto& object : host.objects()) {
        coins += !object->destroying() && object->name() == "Coin(Clone)" ? 1 : 0;
    }
    return coins;
}

class ReplaySession {
public:
    explicit ReplaySession(std::string_view code) : driver_(host_) {
        host_.prefs().SetString("Seed", std::string(code));
        host_.scenes().Register(kReplayScene, "TestPlay", BuildPlayScene);
        host_.LoadSceneNow(kReplayScene);
        driver_.RunFor(kSettleSeconds, kFrame);
        cube_ = engine::FindWithTag("Player")->GetComponent<PlayerMovement>();
        board_ = engine::FindObject("OutOfBounds")->GetComponent<engine::Collider>();
        coinsAtStart_ = CountCoins(host_);
    }

    ReplayResult Run(const std::vector<Direction>& swipes) {
        ReplayResult result;
        ReplayOutcome outcome = Settle();
        for (Direction swipe : swipes) {
            if (outcome != ReplayOutcome::rest) break;
            driver_.Drag(kSwipeStart, SwipeDelta(swipe), 1, kFrame);
            ++result.swipes;
            outcome = Settle();
        }
        result.outcome = outcome;
        if (outcome == ReplayOutcome::rest)
            result.cell = SlotIndexAt(cube_->transform().position());
        result.coins = coinsAtStart_ - CountCoins(host_);
        result.seconds = host_.clock().timeExact();
        return result;
    }

private:
    ReplayOutcome State() const {
        if (!Overlap(cube_->GetComponent<engine::Collider>()->worldBounds(),
                     board_->worldBounds())) {
            return ReplayOutcome::fell;
        }
        const bool atRest = glm::length(cube_->rb->velocity()) <= cube_->maxVelocityToMove;
        return atRest ? ReplayOutcome::rest : ReplayOutcome::moving;
    }

    // Waits until the cube rests or has left the board, for as long as a player would.
    ReplayOutcome Settle() {
        driver_.RunUntil([this] { return State() != ReplayOutcome::moving; }, kLongestWait, kFrame);
        return State();
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    PlayerMovement* cube_ = nullptr;
    engine::Collider* board_ = nullptr;
    int coinsAtStart_ = 0;
};

}  // namespace

ReplayResult Replay(std::string_view code, const std::vector<Direction>& swipes) {
    return ReplaySession(code).Run(swipes);
}

}  // namespace glissade

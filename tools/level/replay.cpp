#include "replay.h"

#include <string>

#include "common/scene_ids.h"
#include "common/swipe_drag.h"
#include "platform/host/headless_driver.h"
#include "play/game_manager.h"
#include "play/goal.h"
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
constexpr float kSwipePixels = 50.0f;
constexpr engine::vec2 kSwipeStart{270.0f, 480.0f};

class ReplaySession {
public:
    // The host's own store is in memory and goes with the session.
    explicit ReplaySession(std::string_view code) : driver_(host_) {
        host_.prefs().SetString("Seed", std::string(code));
        // The test play's index: a win there pays no coins and leaves the stored level alone.
        host_.scenes().Register(kTestPlayScene, "TestPlay",
                                [] { BuildPlayScene(WinMode::testPlay); });
        host_.LoadSceneNow(kTestPlayScene);
        driver_.RunFor(kSettleSeconds, kFrame);
        cube_ = engine::FindWithTag("Player")->GetComponent<PlayerMovement>();
        manager_ = engine::FindObject("GameManager")->GetComponent<GameManager>();
        goal_ = engine::FindObjectOfType<Goal>();
    }

    ReplayResult Run(const std::vector<Direction>& swipes) {
        ReplayResult result;
        ReplayOutcome outcome = Settle();
        for (Direction swipe : swipes) {
            if (outcome != ReplayOutcome::rest) break;
            driver_.Drag(kSwipeStart, SwipeDrag(swipe, kSwipePixels), 1, kFrame);
            ++result.swipes;
            outcome = Settle();
        }
        result.outcome = outcome;
        if (outcome == ReplayOutcome::rest)
            result.cell = SlotIndexAt(cube_->transform().position());
        if (outcome == ReplayOutcome::won) result.cell = SlotIndexAt(goal_->transform().position());
        result.coins = manager_->coinsCollected;
        result.seconds = host_.clock().timeExact();
        return result;
    }

private:
    // The game takes the cube out of the player's hands when it wins and when it falls.
    ReplayOutcome State() const {
        if (goal_ && goal_->triggered) return ReplayOutcome::won;
        if (!cube_->playerHasControl) return ReplayOutcome::fell;
        const bool atRest = glm::length(cube_->rb->velocity()) <= cube_->maxVelocityToMove;
        return atRest ? ReplayOutcome::rest : ReplayOutcome::moving;
    }

    // Waits until the cube rests, has won or has left the board, for as long as a player would.
    ReplayOutcome Settle() {
        driver_.RunUntil([this] { return State() != ReplayOutcome::moving; }, kLongestWait, kFrame);
        return State();
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    PlayerMovement* cube_ = nullptr;
    GameManager* manager_ = nullptr;
    Goal* goal_ = nullptr;
};

}  // namespace

ReplayResult Replay(std::string_view code, const std::vector<Direction>& swipes) {
    return ReplaySession(code).Run(swipes);
}

}  // namespace glissade

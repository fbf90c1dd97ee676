#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

class GameManager;
class SwipeHistory;

// Rates the win of a built-in level by its swipe count against the par, and keeps the best
// rating of the level in the preference store. Pays nothing: coins are paid by the goal.
class LevelStars : public engine::Behaviour {
public:
    // The level's number, counted from 1, and its par.
    int number = 0;
    int par = 0;
    // Off where the level's mode keeps its own record (the daily level's per date).
    bool keepsBest = true;
    SwipeHistory* history = nullptr;

    void Start() override;
    void Update() override;

    // The stars of this play's win, 0 until it is won.
    int earned() const { return earned_; }
    // Swipes of the winning play.
    int swipes() const { return swipes_; }
    // The best rating stored for the level, 0 when it was never rated.
    int best() const;

private:
    GameManager* gm_ = nullptr;
    int earned_ = 0;
    int swipes_ = 0;
};

}  // namespace glissade

/*
 * Watches for the goal's win, rates it by swipes against par and stores the stars if they beat the
 * level's best.
 */
#include "menus/level_stars.h"

#include <algorithm>

#include "menus/swipe_history.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "play/goal.h"
#include "play/star_rating.h"

namespace glissade {

void LevelStars::Start() {
    gm_ = engine::FindObjectOfType<GameManager>();
}

int LevelStars::best() const {
    return engine::Prefs().GetInt(StarsKey(number), 0);
}

// Rated once, in the frame in which the goal books the win.
void LevelStars::Update() {
    // A rating above zero marks the win as done; without a positive par there is nothing to rate
    // against.
    if (earned_ > 0 || !gm_ || !gm_->goal || !history || par <= 0) return;
    const auto* goal = gm_->goal->GetComponent<Goal>();
    if (!goal || !goal->currentlyEnding) return;
    swipes_ = history->swipes();
    earned_ = StarsForSwipes(swipes_, par);
    // An equal or lower rating leaves the stored best as it is.
    if (keepsBest && earned_ > best()) engine::Prefs().SetInt(StarsKey(number), earned_);
}

}  // namespace glissade

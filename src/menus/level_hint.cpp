#include "menus/level_hint.h"

#include "menus/swipe_history.h"
#include "platform/core/background_work.h"
#include "play/solver/solver.h"

namespace glissade {

HintAnswer FindHint(const BoardModel& board, const ModelState& from) {
    const BoundedSolution solution = FindShortestSolution(board, from, kHintStateLimit);
    if (solution.swipes) return {HintAnswer::Kind::move, solution.swipes->front()};
    return {solution.undecided ? HintAnswer::Kind::tooHard : HintAnswer::Kind::noWay};
}

void LevelHint::Awake() {
    if (auto board = BoardModel::FromLevelCode(code)) {
        board_ = std::make_shared<const BoardModel>(*board);
    }
}

bool LevelHint::Ask() {
    // At rest in the player's hands, as for an undo, but also before the first swipe.
    if (searching() || !board_ || !history || !history->CubeTakesSwipes()) return false;
    answer_.reset();
    const ModelState from = history->board()->ModelStateNow();
    searching_ =
        engine::StartBackgroundWork([board = board_, from] { return FindHint(*board, from); });
    return true;
}

void LevelHint::Update() {
    if (engine::BackgroundWorkReady(searching_)) answer_ = searching_.get();
}

// The search holds only its own copies, so the scene may go while it runs; waiting for it
// here keeps no thread behind.
void LevelHint::OnDestroy() {
    if (searching()) searching_.wait();
}

}  // namespace glissade

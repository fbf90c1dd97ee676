#include "menus/level_par.h"

#include "menus/level_hint.h"
#include "menus/swipe_counter.h"
#include "platform/core/background_work.h"
#include "play/solver/solver.h"

namespace glissade {

namespace {

// Swipes of a shortest solution; 0 when there is none or the search could not tell.
int ParOf(const std::string& code) {
    const auto board = BoardModel::FromLevelCode(code);
    if (!board) return 0;
    const BoundedSolution solution = FindShortestSolution(*board, kHintStateLimit);
    return solution.swipes ? static_cast<int>(solution.swipes->size()) : 0;
}

}  // namespace

void LevelPar::Start() {
    solving_ = engine::StartBackgroundWork([code = code] { return ParOf(code); });
}

void LevelPar::Update() {
    if (!engine::BackgroundWorkReady(solving_)) return;
    const int par = solving_.get();
    if (counter) counter->par = par;
}

// The search holds only its own copy of the code; waiting here keeps no thread behind.
void LevelPar::OnDestroy() {
    if (solving_.valid()) solving_.wait();
}

}  // namespace glissade

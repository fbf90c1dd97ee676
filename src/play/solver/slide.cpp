#include "play/solver/slide.h"

namespace glissade {

namespace {

// Without a new coin or a closed pass the slide is fixed, so reaching more cells that depend
// on the play state than there are (slot, direction) pairs means it repeats for ever.
constexpr int kReachesBeforeRepeat = kSlotCount * 4;

// True when the cell is a coin not taken before.
bool TakeCoin(const ModelCell& entered, ModelState& state) {
    if (entered.role != CellRole::coin) return false;
    const auto coin = static_cast<std::uint8_t>(1u << entered.number);
    if (state.coinsTaken & coin) return false;
    state.coinsTaken |= coin;
    return true;
}

}  // namespace

SlideResult Slide(const BoardModel& board, const ModelState& from, Direction swipe) {
    const int neighbour = board.Neighbour(from.cell, swipe);
    if (neighbour != BoardModel::kOffBoard && board.Blocks(neighbour, swipe, from.closedPasses)) {
        return {SlideEnd::blocked, from};
    }
    ModelState state = from;
    Direction moving = swipe;
    for (int unchanged = 0;;) {
        const Jump& jump = board.jump(state.cell, moving);
        const ModelCell& here = board.cell(state.cell);
        const bool leaves = jump.end != Jump::End::rests || jump.cell != state.cell;
        if (here.role == CellRole::oneTimePass && leaves) {
            state.closedPasses.set(here.number);
            unchanged = 0;
        }
        switch (jump.end) {
            case Jump::End::rests:
                state.cell = jump.cell;
                return {SlideEnd::rests, state};
            case Jump::End::fell:
                state.cell = jump.cell;
                return {SlideEnd::fell, state};
            case Jump::End::endless:
                return {SlideEnd::endless, state};
            case Jump::End::reaches:
                break;
        }
        const ModelCell& entered = board.cell(jump.cell);
        if (entered.role == CellRole::oneTimePass && state.closedPasses.test(entered.number)) {
            state.cell = jump.before;
            return {SlideEnd::rests, state};
        }
        state.cell = jump.cell;
        moving = jump.moving;
        if (TakeCoin(entered, state)) unchanged = 0;
        if (entered.role == CellRole::goal && state.coinsCollected() >= kGoalUnlock) {
            return {SlideEnd::won, state};
        }
        if (++unchanged > kReachesBeforeRepeat) return {SlideEnd::endless, state};
    }
}

}  // namespace glissade

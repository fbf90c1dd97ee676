/*
 * Runs a list of swipes through Slide, handing the state each one leaves to the next.
 */
#include "play/solver/model_replay.h"

namespace glissade {

ModelReplay ReplayInModel(const BoardModel& board, std::span<const Direction> swipes) {
    ModelReplay replay{.state = StartState(board)};
    // Without a cube the cell is kNone, which is -1 and must not reach Slide as an index.
    if (board.cubeStart() == BoardModel::kNone) return replay;
    for (Direction swipe : swipes) {
        const SlideResult slide = Slide(board, replay.state, swipe);
        replay.state = slide.state;
        replay.end = slide.end == SlideEnd::blocked ? SlideEnd::rests : slide.end;
        if (replay.end != SlideEnd::rests) break;
    }
    return replay;
}

std::optional<ModelReplay> ReplayInModel(std::string_view code, std::span<const Direction> swipes) {
    const std::optional<BoardModel> board = BoardModel::FromLevelCode(code);
    if (!board) return std::nullopt;
    return ReplayInModel(*board, swipes);
}

}  // namespace glissade

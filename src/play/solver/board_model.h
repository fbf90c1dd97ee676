#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/block_kind.h"
#include "common/direction.h"
#include "common/level_code.h"
#include "play/solver/closed_passes.h"
#include "play/solver/slide_jumps.h"

namespace glissade {

inline constexpr int kBoardColumns = 12;
inline constexpr int kBoardRows = kSlotCount / kBoardColumns;
// Coins the goal needs before it opens: the game manager's default, which generated levels
// keep.
inline constexpr int kGoalUnlock = 5;
// The four ways a swipe sends the cube.
inline constexpr Direction kMoves[] = {Direction::up, Direction::down, Direction::left,
                                       Direction::right};

struct ModelCell {
    CellRole role = CellRole::open;
    // Where a direction change sends the cube, or the way an open pass lets it cross.
    Direction facing = Direction::none;
    // A coin's number (0 to 4) or a one-time pass's, in slot order.
    std::uint8_t number = 0;
};

// The board of a level code as the slide sees it: everything that cannot change during play.
// The decoder's board rules apply (the last cube and goal win, coins after the fifth are
// refused), and the one-direction passes that close at the level's start are already solid.
class BoardModel {
public:
    static constexpr int kOffBoard = -1;
    static constexpr int kNone = -1;

    // Nothing when the level code would not decode fully.
    static std::optional<BoardModel> FromLevelCode(std::string_view code);
    static BoardModel FromBoard(const LevelBoard& level);

    const ModelCell& cell(int slot) const { return cells_[slot]; }
    // The cell next to the slot on screen, or kOffBoard past the board's edge.
    int Neighbour(int slot, Direction direction) const {
        return neighbours_[slot][static_cast<int>(direction)];
    }
    // Whether a cube moving this way stops in front of the slot whatever happened in play.
    bool AlwaysBlocks(int slot, Direction moving) const {
        const ModelCell& c = cells_[slot];
        return c.role == CellRole::solid || (c.role == CellRole::oneWayPass && moving != c.facing);
    }
    // The same, now that these one-time passes have closed.
    bool Blocks(int slot, Direction moving, const ClosedPasses& closed) const {
        const ModelCell& c = cells_[slot];
        return AlwaysBlocks(slot, moving) ||
               (c.role == CellRole::oneTimePass && closed.test(c.number));
    }
    const Jump& jump(int slot, Direction moving) const {
        return jumps_[slot][static_cast<int>(moving)];
    }

    int cubeStart() const { return cubeStart_; }
    int goal() const { return goal_; }
    int coinCount() const { return coinCount_; }
    int oneTimePassCount() const { return oneTimePassCount_; }

private:
    BoardModel() = default;
    void Place(int slot, BlockKind kind, int rotation);
    void MoveSingleBlock(int& holder, int slot);
    void LinkNeighbours();
    void CloseBlockedPasses();
    void NumberOneTimePasses();

    std::array<ModelCell, kSlotCount> cells_{};
    // The block kind each slot ends with, for the passes' closing rule.
    std::array<BlockKind, kSlotCount> kinds_{};
    std::array<std::array<std::int16_t, 5>, kSlotCount> neighbours_{};
    JumpTable jumps_{};
    int cubeStart_ = kNone;
    int goal_ = kNone;
    int coinCount_ = 0;
    int oneTimePassCount_ = 0;
};

}  // namespace glissade

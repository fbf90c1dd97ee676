#include "play/generator/walked_board.h"

#include <bitset>
#include <vector>

#include "play/solver/board_model.h"

namespace glissade {

namespace {

constexpr int kEdge = -1;

int NextCell(int cell, Direction direction) {
    const int column = cell % kBoardColumns;
    const int row = cell / kBoardColumns;
    switch (direction) {
        case Direction::up:
            return row == 0 ? kEdge : cell - kBoardColumns;
        case Direction::down:
            return row == kBoardRows - 1 ? kEdge : cell + kBoardColumns;
        case Direction::left:
            return column == 0 ? kEdge : cell - 1;
        case Direction::right:
            return column == kBoardColumns - 1 ? kEdge : cell + 1;
        case Direction::none:
            break;
    }
    return kEdge;
}

class Walk {
public:
    Walk(int start, SeededRandom& random) : random_(random), at_(start) { crossed_.set(start); }

    // One slide from the cube's cell, in the first direction that has room; the cells it
    // crossed, its resting cell last, or none when every direction is boxed in.
    std::vector<int> Step() {
        const auto first = random_.Below(4);
        for (std::uint32_t turn = 0; turn < 4; ++turn) {
            std::vector<int> crossed = TrySlide(kMoves[(first + turn) % 4]);
            if (crossed.empty()) continue;
            for (int cell : crossed)
                crossed_.set(cell);
            at_ = crossed.back();
            return crossed;
        }
        return {};
    }

    LevelBoard& draft() { return draft_; }

private:
    // The cells a slide this way may cross: up to a wall or the edge.
    std::vector<int> OpenRun(Direction direction) const {
        std::vector<int> run;
        for (int next = NextCell(at_, direction);
             next != kEdge && draft_[next].kind != BlockKind::wall;
             next = NextCell(next, direction)) {
            run.push_back(next);
        }
        return run;
    }

    std::vector<int> TrySlide(Direction direction) {
        const std::vector<int> run = OpenRun(direction);
        const auto length = static_cast<std::uint32_t>(run.size());
        if (length == 0) return {};
        const auto first = random_.Below(length);
        for (std::uint32_t tried = 0; tried < length; ++tried) {
            const auto stop = (first + tried) % length;
            const int beyond = NextCell(run[stop], direction);
            // The run's end is stopped by its wall already; the edge stops nothing.
            if (beyond == kEdge) continue;
            if (stop + 1 < length && !CanHoldWall(beyond)) continue;
            draft_[beyond] = {BlockKind::wall, 0};
            return {run.begin(), run.begin() + stop + 1};
        }
        return {};
    }

    bool CanHoldWall(int cell) const {
        return !crossed_.test(cell) && draft_[cell].kind == BlockKind::none;
    }

    LevelBoard draft_;
    SeededRandom& random_;
    int at_;
    std::bitset<kSlotCount> crossed_;
};

// Each of the cells once, the start excluded, in the order the walk first crossed them.
std::vector<int> FirstCrossings(const std::vector<std::vector<int>>& slides, int start) {
    std::bitset<kSlotCount> seen;
    seen.set(start);
    std::vector<int> cells;
    for (const std::vector<int>& slide : slides) {
        for (int cell : slide) {
            if (seen.test(cell)) continue;
            seen.set(cell);
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace

std::optional<LevelBoard> WalkedBoard(int slides, SeededRandom& random) {
    const int start = static_cast<int>(random.Below(kSlotCount));
    Walk walk(start, random);
    std::vector<std::vector<int>> path;
    while (static_cast<int>(path.size()) < slides) {
        std::vector<int> crossed = walk.Step();
        if (crossed.empty()) break;
        path.push_back(std::move(crossed));
    }
    if (path.size() < 2) return std::nullopt;
    const std::vector<int> last = path.back();
    path.pop_back();
    std::vector<int> coinCells = FirstCrossings(path, start);
    if (coinCells.size() < static_cast<std::size_t>(kMaxCoins)) return std::nullopt;
    LevelBoard& draft = walk.draft();
    draft[start] = {BlockKind::player, 0};
    for (int coin = 0; coin < kMaxCoins; ++coin) {
        // Coins spread over the whole walk: one in each fifth of the crossed cells.
        const std::size_t fifth = coinCells.size() / kMaxCoins;
        const std::size_t at = coin * fifth + random.Below(static_cast<std::uint32_t>(fifth));
        draft[coinCells[at]] = {BlockKind::coin, 0};
    }
    const int goal = last[random.Below(static_cast<std::uint32_t>(last.size()))];
    if (draft[goal].kind != BlockKind::none) return std::nullopt;
    draft[goal] = {BlockKind::goal, 0};
    return draft;
}

}  // namespace glissade

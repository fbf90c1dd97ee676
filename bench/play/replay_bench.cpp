#include <benchmark/benchmark.h>

#include <string>

#include "common/block_kind.h"
#include "common/level_code.h"
#include "replay.h"

namespace glissade {
namespace {

constexpr int kColumns = 12;
constexpr int kRows = 17;
constexpr int kLaps = 100;

struct Cell {
    int row;
    int column;
    BlockKind kind;
    int rotation = 0;
};

// Every slot filled. A ring of cells one in from the edge is the cube's track: it slides
// right along the top, is turned down at the corner, crosses one-way passes on every side,
// stops on a stopper at the bottom right, is sent left, turned up, and rests at the top left
// again: two swipes a lap. Walls line the edge; the inside mixes every other kind, turned every
// way, so many one-way passes stay open and check their neighbours all the time.
std::string FullBoardCode() {
    LevelBoard board;
    auto put = [&board](Cell c) { board[c.row * kColumns + c.column] = {c.kind, c.rotation}; };
    const BlockKind inside[] = {BlockKind::wall, BlockKind::stopper, BlockKind::directionChange,
                                BlockKind::oneTimePass, BlockKind::oneDirectionPass};
    int coins = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool edge = row == 0 || row == kRows - 1 || column == 0 || column == kColumns - 1;
            const bool track =
                row == 1 || row == kRows - 2 || column == 1 || column == kColumns - 2;
            if (edge) {
                put({row, column, BlockKind::wall});
            } else if (!track) {
                const int i = row * kColumns + column;
                const bool coin = i % 17 == 0 && coins++ < 5;
                put({row, column, coin ? BlockKind::coin : inside[i % 5], i % 4});
            }
        }
    }
    put({1, 1, BlockKind::player});
    for (int column : {3, 4, 7})
        put({1, column, BlockKind::oneDirectionPass, 2});
    put({1, 10, BlockKind::directionChange, 3});
    for (int row : {5, 9})
        put({row, 10, BlockKind::oneDirectionPass, 3});
    put({15, 10, BlockKind::stopper});
    for (int column : {7, 4})
        put({15, column, BlockKind::oneDirectionPass, 0});
    put({15, 1, BlockKind::directionChange, 1});
    for (int row : {11, 6})
        put({row, 1, BlockKind::oneDirectionPass, 1});
    return board.LevelCode();
}

std::vector<Direction> Laps(int laps) {
    std::vector<Direction> swipes;
    for (int lap = 0; lap < laps; ++lap) {
        swipes.push_back(Direction::right);
        swipes.push_back(Direction::left);
    }
    return swipes;
}

// Reports simulated seconds per real second ("sim_per_real"); the aim is at least 10,000.
void BM_ReplayLongSolution(benchmark::State& state) {
    const std::string code = FullBoardCode();
    const std::vector<Direction> swipes = Laps(kLaps);
    double simulated = 0.0;
    for (auto _ : state) {
        const ReplayResult result = Replay(code, swipes);
        if (result.outcome != ReplayOutcome::rest || result.cell != kColumns + 1) {
            state.SkipWithError("the replay did not come back to its start");
            break;
        }
        simulated += result.seconds;
    }
    state.counters["sim_per_real"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayLongSolution)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glissade

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/block_kind.h"
#include "common/level_code.h"
#include "peak_memory.h"
#include "platform/host/host.h"
#include "scenes/game_scene_table.h"

namespace glissade {
namespace {

constexpr int kColumns = 12;
constexpr int kFirstLevel = 4;

void Put(LevelBoard& board, int slot, BlockKind kind, int rotation = 0) {
    board[slot] = {kind, rotation};
}

// A busy late level: a walled room of 10 x 15 cells with every kind of block inside.
std::string BusyLevelCode() {
    LevelBoard board;
    for (int row = 1; row <= 15; ++row) {
        for (int column = 1; column <= 10; ++column) {
            const bool wall = row == 1 || row == 15 || column == 1 || column == 10;
            if (wall) Put(board, row * kColumns + column, BlockKind::wall);
        }
    }
    const BlockKind inside[] = {BlockKind::stopper, BlockKind::directionChange,
                                BlockKind::oneTimePass, BlockKind::oneDirectionPass,
                                BlockKind::wall};
    int placed = 0;
    for (int row = 3; row <= 13; row += 2) {
        for (int column = 3; column <= 8; column += 1) {
            Put(board, row * kColumns + column, inside[placed % 5], placed % 4);
            ++placed;
        }
    }
    Put(board, 2 * kColumns + 2, BlockKind::player);
    Put(board, 14 * kColumns + 9, BlockKind::goal);
    for (int coin = 0; coin < 5; ++coin)
        Put(board, 2 * kColumns + 4 + coin, BlockKind::coin);
    return board.LevelCode();
}

// From the request to the first frame: the old level goes, the new one is built, laid out
// and started. A restart after every fall reloads the level, so the peak memory must stay
// flat however many loads there were: it is printed after 1,000 loads and after 30,000.
void BM_LoadBuiltinLevel(benchmark::State& state) {
    engine::Host host;
    RegisterGameScenes(host.scenes(), std::vector<BuiltinLevelEntry>(2, {BusyLevelCode(), 0}));
    host.LoadSceneNow(kFirstLevel);
    int next = kFirstLevel + 1;
    for (auto _ : state) {
        host.LoadSceneNow(next);
        host.RunFrame(1.0f / 60.0f);
        next = next == kFirstLevel ? kFirstLevel + 1 : kFirstLevel;
    }
    state.counters["peak_MB"] = OwnPeakMegabytes();
}
BENCHMARK(BM_LoadBuiltinLevel)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_LoadBuiltinLevel)->Unit(benchmark::kMillisecond)->Iterations(30000);

}  // namespace
}  // namespace glissade

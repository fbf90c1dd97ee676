#include <benchmark/benchmark.h>

#include <string>

#include "board/slot_callbacks.h"
#include "common/level_code.h"
#include "platform/host/headless_driver.h"
#include "scenes/board_scene.h"

namespace glissade {
namespace {

// Every slot filled: a cube, a goal, five coins, and the other kinds turned every way.
std::string FullBoardCode() {
    LevelBoard board;
    const BlockKind fillers[] = {BlockKind::wall, BlockKind::stopper, BlockKind::directionChange,
                                 BlockKind::oneTimePass, BlockKind::oneDirectionPass};
    for (int i = 0; i < kSlotCount; ++i) {
        BlockKind kind = fillers[i % 5];
        if (i == 0) kind = BlockKind::player;
        if (i == kSlotCount - 1) kind = BlockKind::goal;
        if (i >= 100 && i < 105) kind = BlockKind::coin;
        board[i] = {kind, i % 4};
    }
    return board.LevelCode();
}

struct BoardHost {
    BoardHost() {
        host.scenes().Register(0, "Board", [] { BuildBoardScene({.decodeOnStart = false}); });
        host.LoadSceneNow(0);
        engine::HeadlessDriver(host).Frame();
    }
    engine::Host host;
};

void BM_DecodeFullBoard(benchmark::State& state) {
    BoardHost board;
    const std::string code = FullBoardCode();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SlotCallbacks::GenerateLevel(code));
        // The replaced blocks are freed at the end of a frame; that is not the decoder's work.
        state.PauseTiming();
        board.host.RunFrame(0.02f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeFullBoard)->Unit(benchmark::kMicrosecond);

void BM_EncodeFullBoard(benchmark::State& state) {
    BoardHost board;
    SlotCallbacks::GenerateLevel(FullBoardCode());
    for (auto _ : state) {
        SlotCallbacks::Call();
        benchmark::DoNotOptimize(SlotCallbacks::seed.get().size());
    }
}
BENCHMARK(BM_EncodeFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glissade

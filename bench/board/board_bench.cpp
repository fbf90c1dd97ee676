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
    std::string code(kLevelCodeLength, '0');
    const char fillers[] = {'4', '5', '6', '7', '8'};
    for (int i = 0; i < kSlotCount; ++i) {
        char kind = fillers[i % 5];
        if (i == 0) kind = '1';
        if (i == kSlotCount - 1) kind = '2';
        if (i >= 100 && i < 105) kind = '3';
        code[i] = kind;
        code[kSlotCount + i] = static_cast<char>('0' + i % 4);
    }
    return code;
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

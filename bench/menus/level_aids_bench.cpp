#include <benchmark/benchmark.h>

#include <future>
#include <string>
#include <vector>

#include "board/builtin_levels.h"
#include "common/scene_ids.h"
#include "menus/level_hint.h"
#include "menus/swipe_history.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "play/player_movement.h"
#include "play/solver/difficulty.h"
#include "play/solver/solver_fixtures.h"
#include "scenes/game_scene_table.h"

namespace glissade {
namespace {

// The built-in level whose shortest-solution search reaches the most states.
BoardModel HardestBuiltinLevel() {
    std::optional<BoardModel> hardest;
    std::uint32_t most = 0;
    for (const BuiltinLevelEntry& level :
         LoadBuiltinLevels(GLISSADE_ASSETS_DIR "/levels/builtin.txt")) {
        const BoardModel board = *BoardModel::FromLevelCode(level.code);
        const std::uint32_t searched = MeasureDifficulty(board, 5'000'000).statesSearched;
        if (searched <= most) continue;
        most = searched;
        hardest = board;
    }
    return *hardest;
}

// A hint from the level's start, as the level asks for it: the search on a worker thread and
// its answer taken back.
void BM_HintOnTheHardestBuiltinLevel(benchmark::State& state) {
    const auto board = std::make_shared<const BoardModel>(HardestBuiltinLevel());
    const ModelState from = StartState(*board);
    for (auto _ : state) {
        auto answer =
            std::async(std::launch::async, [board, from] { return FindHint(*board, from); });
        benchmark::DoNotOptimize(answer.get());
    }
}
BENCHMARK(BM_HintOnTheHardestBuiltinLevel)->Unit(benchmark::kMillisecond);

// A room whose cube goes left and right between walls, past two coins, for ever.
const std::string kRoom = testing::CodeFromPicture(
    {"############", "#P..o..o...#", "############", "", "", "#G..ooo....#"});

// 100 swipes played, then taken back one by one; the time is that of the undos alone.
void BM_Undo100Swipes(benchmark::State& state) {
    engine::Host host;
    engine::HeadlessDriver driver(host);
    RegisterGameScenes(host.scenes(), {{kRoom, 0}});
    for (auto _ : state) {
        state.PauseTiming();
        host.LoadSceneNow(kFirstBuiltInLevel);
        driver.Frame(0.02f);
        auto* history = engine::FindObject("SwipeHistory")->GetComponent<SwipeHistory>();
        driver.RunUntil([&] { return history->CubeTakesSwipes(); }, 10.0f, 0.02f);
        for (int swipe = 0; history->swipes() < 100; ++swipe) {
            host.input().SetAxis("Horizontal", swipe % 2 == 0 ? 1.0f : -1.0f);
            driver.Frame(0.02f);
            host.input().SetAxis("Horizontal", 0.0f);
            driver.RunUntil([&] { return history->CanUndo(); }, 10.0f, 0.02f);
        }
        state.ResumeTiming();
        while (history->Undo()) {
        }
    }
    state.counters["per_undo"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Undo100Swipes)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace glissade

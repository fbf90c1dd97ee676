#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "board/block_holder.h"
#include "board/ground_slot.h"
#include "common/scene_ids.h"
#include "editor/conditions_report.h"
#include "editor/crowded_board.h"
#include "editor/level_conditions.h"
#include "editor/play_editor_level.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "scenes/editor_scene.h"

namespace glissade {
namespace {

const std::string kFullBoard = testing::CrowdedBoard();

// The solver's verdict alone, as the worker beside the main thread computes it.
void VerdictOnAFullBoard(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(VerdictOfLevel(kFullBoard));
}
BENCHMARK(VerdictOnAFullBoard)->Unit(benchmark::kMillisecond);

// The editor with the conditions window open on the full board.
class OpenConditions {
public:
    OpenConditions() : driver_(host_) {
        host_.scenes().Register(kLevelEditorScene, "LevelEditor", BuildEditorScene);
        host_.prefs().SetString("Seed", kFullBoard);
        host_.LoadSceneNow(kLevelEditorScene);
        driver_.Frame();
        engine::FindObjectOfType<PlayEditorLevel>()->ShowConditions();
        report_ = engine::FindObject("ConditionsWindow")->GetComponent<ConditionsReport>();
        slot_ = FindSlot(0);
    }

    // Turns a stopper into a wall and back, as painting over it would.
    void Edit() {
        const int kind = slot_->holdingIndex == 4 ? 5 : 4;
        slot_->AssignBlock(slot_->blockHolder->blocks[kind], kind);
    }
    void Frame() { driver_.Frame(); }
    bool Judged() const { return report_->report->text.find("Checking") == std::string::npos; }

private:
    static GroundSlot* FindSlot(int index) {
        for (const auto& object : engine::Host::current().objects()) {
            auto* slot = object->GetComponent<GroundSlot>();
            if (slot && slot->index == index) return slot;
        }
        return nullptr;
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
    ConditionsReport* report_ = nullptr;
    GroundSlot* slot_ = nullptr;
};

// What the main thread spends per frame while the player paints the full board with the
// conditions window open: the editor's whole frame, the solver running beside it.
void EditorFrameWhilePainting(benchmark::State& state) {
    OpenConditions editor;
    for (auto _ : state) {
        editor.Edit();
        editor.Frame();
    }
}
BENCHMARK(EditorFrameWhilePainting)->Unit(benchmark::kMicrosecond);

// From an edit to its verdict on screen, at 60 frames per second.
void EditToVerdict(benchmark::State& state) {
    OpenConditions editor;
    int frames = 0;
    for (auto _ : state) {
        editor.Edit();
        do {
            editor.Frame();
            ++frames;
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        } while (!editor.Judged());
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(EditToVerdict)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace glissade

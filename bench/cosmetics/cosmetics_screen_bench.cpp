#include <benchmark/benchmark.h>

#include <optional>

#include "platform/host/host.h"
#include "platform/ui/ui_builder.h"
#include "scenes/color_panel_ui.h"
#include "scenes/cosmetics_preview_scene.h"
#include "scenes/purchase_window_ui.h"

namespace glissade {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The colour panel alone: the 165 generated cells and their templates, the free cells, the
// palette and area buttons.
void BM_BuildColorPicker(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Host> host(std::in_place);
        engine::GameObject& canvas = engine::CreateCanvas("MenuCanvas");
        host->BeginBuild();
        const PurchaseOverlay overlay = BuildPurchaseOverlay(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(BuildColorPanel(canvas, overlay, nullptr).panel);
        host->EndBuild();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildColorPicker)->Unit(benchmark::kMillisecond);

// The whole cosmetics screen built and run for its first frame, headless.
void BM_CosmeticsScreenFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Host> host(std::in_place);
        host->scenes().Register(0, "Cosmetics", BuildCosmeticsPreviewScene);
        state.ResumeTiming();
        host->LoadSceneNow(0);
        host->RunFrame(kFrame);
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CosmeticsScreenFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glissade

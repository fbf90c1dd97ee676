#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "play/generator/level_generator.h"

namespace glissade {
namespace {

// One level per repetition, each from the next seed, so the aggregates are over seeds: the
// median is the figure a player waits for, the maximum the worst seed met.
void BM_GenerateLevel(benchmark::State& state) {
    static std::uint64_t seed = 0;
    const auto tier = static_cast<Tier>(state.range(0));
    bool found = true;
    for (auto _ : state) {
        auto level = GenerateLevel(++seed, tier);
        found = found && level.has_value();
        benchmark::DoNotOptimize(level);
    }
    if (!found) state.SkipWithError("a seed gave no level");
    state.SetLabel(std::string(TierName(tier)));
}

double Maximum(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

BENCHMARK(BM_GenerateLevel)
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Repetitions(25)
    ->ComputeStatistics("max", Maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glissade

#include <benchmark/benchmark.h>

#include <string>

#include "play/solver/board_model.h"
#include "play/solver/solver.h"
#include "play/solver/solver_fixtures.h"

namespace glissade {
namespace {

// Full boards with five coins and eight one-time passes: of 3000 random ones, the solvable
// and the unsolvable one that took the search longest.
const std::string kLongestSolution = testing::CodeFromPicture({
    "#########.##",
    "##^v.S##.#o#",
    "#.L##.G.SDS#",
    "#v.#.S=S.SS#",
    "#S=...#o#...",
    "#SS..U#S.=<#",
    "#S<..oS.>P.#",
    "#.S###S.S#.#",
    "#....<.U=#>#",
    "###.S#D.SS.#",
    "#S...=S...S#",
    "#..S#=S#.S=#",
    "#.#SS..S=#..",
    "#<^.#..U####",
    ".##..#v.o.U#",
    "#.#ov^#...##",
    "##.####.####",
});

const std::string kUnsolvable = testing::CodeFromPicture({
    ".######.###.",
    "#..oSS.#<=>#",
    "..G>..<=S.S#",
    "#S.....Sv..#",
    "###S#SvPSUS#",
    "#.S#.S..=#.#",
    "##.##.....##",
    "#=...=#.=<.#",
    "#..#.S..L.<#",
    "#=.=..<v#Uo#",
    "#.S.RS..^o.#",
    "#v<.#SSD<D.#",
    "##.#U.<S.#.#",
    "#U..#R<S.o.#",
    "#.L#.o.SS#.#",
    "##S.<#.###D#",
    "###########.",
});

// As the editor would: from the level code to the answer.
void SolveFullBoard(benchmark::State& state, const std::string& code) {
    for (auto _ : state) {
        const auto solution = FindShortestSolution(*BoardModel::FromLevelCode(code));
        benchmark::DoNotOptimize(solution);
    }
}

BENCHMARK_CAPTURE(SolveFullBoard, solution_of_33_swipes, kLongestSolution)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveFullBoard, unsolvable, kUnsolvable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glissade

// The window's figures on this machine's renderer: the frame time of a full board with a
// trail playing, the time from starting the program to its first drawn frame, and peak memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "art/mesh_names.h"
#include "platform/render/particle_effect.h"

namespace {

constexpr int kSlots = 204;

// Every cell filled: the cube, the goal, five coins, then every other block kind in turn,
// turned every way.
std::string FullBoard() {
    std::string kinds;
    std::string rotations;
    const char others[] = {'4', '5', '6', '7', '8'};
    for (int slot = 0; slot < kSlots; ++slot) {
        kinds += slot == 0 ? '1' : slot == 1 ? '2' : slot < 7 ? '3' : others[slot % 5];
        rotations += static_cast<char>('0' + slot % 4);
    }
    return kinds + rotations;
}

std::filesystem::path TempDataDir(const char* name) {
    const auto dir =
        std::filesystem::temp_directory_path() / (std::string("glissade-bench-") + name);
    std::filesystem::remove_all(dir);
    return dir;
}

double PeakMegabytes(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void SetUpDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void PlaySceneFrame(benchmark::State& state) {
    SetUpDrivers();
    glissade::AppOptions options;
    options.dataDir = TempDataDir("frame");
    options.scene = 2;
    glissade::GameApp app(options);
    if (!app.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::Prefs().SetString("Seed", FullBoard());
    app.host().LoadSceneNow(2);
    engine::GameObject& trail = engine::CreateObject("BenchTrail");
    trail.AddComponent<engine::ParticleEffect>(glissade::particles::kRainbow).Play();
    using Finish = void (*)();
    const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));

    std::vector<double> frames;
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.05f;
        trail.transform().setPosition({4.0f * std::cos(angle), 0.5f, 6.0f * std::sin(angle)});
        const auto start = std::chrono::steady_clock::now();
        app.Frame();
        finish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        frames.push_back(took.count());
        state.SetIterationTime(took.count());
    }
    state.counters["median_ms"] = Median(frames) * 1000.0;
    state.counters["peak_MB"] = PeakMegabytes(RUSAGE_SELF);
}
BENCHMARK(PlaySceneFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Starts the game for one drawn frame and waits for it to end: an upper bound on the time to
// the first frame, since it also includes closing down.
void StartupToFirstFrame(benchmark::State& state) {
    SetUpDrivers();
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glissade";
    const std::string dataDir = TempDataDir("startup").string();
    std::vector<double> runs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(game.c_str(), game.c_str(), "--data-dir", dataDir.c_str(), "--frames", "1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        runs.push_back(took.count());
        state.SetIterationTime(took.count());
    }
    state.counters["median_ms"] = Median(runs) * 1000.0;
    state.counters["peak_MB"] = PeakMegabytes(RUSAGE_CHILDREN);
}
BENCHMARK(StartupToFirstFrame)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

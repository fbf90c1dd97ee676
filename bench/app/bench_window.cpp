// The window's figures on this machine's renderer: for a full board with a trail playing, once
// its opening has ended (and, apart, during the opening), the main thread's CPU time per frame
// (what the frame costs this process, whatever the renderer's own threads do), the game's own
// share of it and the vertices a frame sends; the CPU the whole game uses while it rests on a
// screen; peak memory per scene beside a bare GL window's, alone and with the game's libraries
// started, and how it holds over 2,000 offscreen frames; and the time to the first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_app.h"
#include "art/mesh_names.h"
#include "common/scene_ids.h"
#include "peak_memory.h"
#include "platform/render/particle_effect.h"
#include "platform/render/screen.h"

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
    auto dir = std::filesystem::temp_directory_path() / (std::string("glissade-bench-") + name);
    std::filesystem::remove_all(dir);
    return dir;
}

std::filesystem::path GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glissade";
}

double PeakMegabytes(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// User plus system CPU seconds of this process, all its threads.
double AllThreadsCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void SetUpDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Starts the test play on a full board with a rainbow trail; the trail's object, to move it,
// or none when the game did not start.
engine::GameObject* StartFullBoardWithTrail(glissade::GameApp& app) {
    if (!app.Start()) return nullptr;
    engine::Prefs().SetString("Seed", FullBoard());
    app.host().LoadSceneNow(glissade::kTestPlayScene);
    engine::GameObject& trail = engine::CreateObject("BenchTrail");
    trail.AddComponent<engine::ParticleEffect>(glissade::particles::kRainbow).Play();
    return &trail;
}

// The trail circles over the board, so every frame has moving particles to draw.
void CircleTrail(engine::GameObject& trail, float angle) {
    trail.transform().setPosition({4.0f * std::cos(angle), 0.5f, 6.0f * std::sin(angle)});
}

// Offscreen frames of a full board with a trail, each handed to the renderer without
// waiting for the picture: the peak memory after 100 frames and after 2,000, which stays
// within a tenth of it when the frames in flight are bounded. First of the benchmarks, so
// that no earlier one has raised the process's peak.
void OffscreenFramesMemory(benchmark::State& state) {
    SetUpDrivers();
    glissade::AppOptions options;
    options.dataDir = TempDataDir("offscreen-memory");
    options.scene = glissade::kTestPlayScene;
    glissade::GameApp app(options);
    engine::GameObject* trail = StartFullBoardWithTrail(app);
    if (!trail) {
        state.SkipWithError("the game did not start");
        return;
    }
    double after100 = 0.0;
    double after2000 = 0.0;
    for (auto _ : state) {
        for (int frame = 1; frame <= 2000; ++frame) {
            CircleTrail(*trail, 0.05f * static_cast<float>(frame));
            app.Frame();
            if (frame == 100) after100 = OwnPeakMegabytes();
        }
        after2000 = OwnPeakMegabytes();
    }
    state.counters["peak_MB_100"] = after100;
    state.counters["peak_MB_2000"] = after2000;
    state.counters["growth_percent"] = after100 > 0.0 ? (after2000 / after100 - 1.0) * 100.0 : 0.0;
}
BENCHMARK(OffscreenFramesMemory)->Iterations(1)->Unit(benchmark::kSecond);

// Per frame: wall time to the finished picture, the main thread's CPU time, and the part of
// it outside the renderer's submission to OpenGL (the host, physics, UI layout and draw
// lists, gathering what to draw).
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> mainCpu;
    std::vector<double> gameCpu;
};

// The board's opening, while its blocks come in: every block moves in every frame.
constexpr auto kOpening = std::chrono::seconds(2);

void FullBoardFrame(benchmark::State& state) {
    SetUpDrivers();
    glissade::AppOptions options;
    options.dataDir = TempDataDir("frame");
    options.scene = glissade::kTestPlayScene;
    options.size = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    // The figures are for this size even where the display is smaller.
    options.sizeGiven = true;
    glissade::GameApp app(options);
    engine::GameObject* trail = StartFullBoardWithTrail(app);
    if (!trail) {
        state.SkipWithError("the game did not start");
        return;
    }
    using Finish = void (*)();
    const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    engine::FrameRenderer& renderer = app.renderer();
    double submitCpu = 0.0;
    app.host().SetDrawHook([&] {
        renderer.Prepare(app.host().particles(), nullptr);
        const double start = ThreadCpuSeconds();
        renderer.Submit();
        finish();
        submitCpu = ThreadCpuSeconds() - start;
    });

    float angle = 0.0f;
    const auto measuredFrame = [&](FrameTimes& times) {
        angle += 0.05f;
        CircleTrail(*trail, angle);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        app.Frame();
        finish();
        const double cpu = ThreadCpuSeconds() - cpuStart;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        times.wall.push_back(took.count());
        times.mainCpu.push_back(cpu);
        times.gameCpu.push_back(cpu - submitCpu);
        return took.count();
    };
    FrameTimes opening;
    const auto openingEnds = std::chrono::steady_clock::now() + kOpening;
    while (std::chrono::steady_clock::now() < openingEnds)
        measuredFrame(opening);
    // The settled board: only the cube and the trail move.
    FrameTimes times;
    const double processCpuStart = AllThreadsCpuSeconds();
    for (auto _ : state)
        state.SetIterationTime(measuredFrame(times));
    const double processCpu = AllThreadsCpuSeconds() - processCpuStart;
    state.counters["median_ms"] = Median(times.wall) * 1000.0;
    state.counters["main_cpu_ms"] = Median(times.mainCpu) * 1000.0;
    state.counters["game_cpu_ms"] = Median(times.gameCpu) * 1000.0;
    state.counters["all_threads_cpu_ms"] =
        processCpu / static_cast<double>(times.wall.size()) * 1000.0;
    state.counters["opening_median_ms"] = Median(opening.wall) * 1000.0;
    state.counters["opening_main_cpu_ms"] = Median(opening.mainCpu) * 1000.0;
    state.counters["vertices"] = static_cast<double>(renderer.verticesSent());
    state.counters["drawn_width"] = engine::ScreenSize().x;
    state.counters["peak_MB"] = PeakMegabytes(RUSAGE_SELF);
}
BENCHMARK(FullBoardFrame)
    ->ArgNames({"w", "h"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// User plus system CPU seconds of a process, all its threads.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), {});
    // Fields after the command name, which ends at the last parenthesis.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    if (values.size() < 13) return 0.0;
    const double ticks = std::stod(values[11]) + std::stod(values[12]);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process's peak resident memory so far.
double PeakMegabytesOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

pid_t StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

pid_t StartGame(int scene, const std::string& dataDir) {
    return StartProgram(GameProgram(), {"--data-dir", dataDir, "--scene", std::to_string(scene)});
}

// A field of /proc/PID/smaps_rollup in MB: Shared_Clean is mostly library code and data that
// other processes map too, Private_Dirty what the process itself wrote (heap, textures,
// stacks, relocated library data).
double RollupMegabytes(pid_t pid, const std::string& field) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

// The peak memory of a bare GL window program (bench_bare_gl_window, or
// bench_libraries_gl_window with the game's libraries started): what a program of the game's
// size holds on this machine's driver before it draws anything of its own. Measured after as
// long a rest as the game's.
double WindowPeakMegabytes(const char* name, std::chrono::seconds rest) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    const pid_t child = StartProgram(program, {});
    std::this_thread::sleep_for(rest);
    const double megabytes = PeakMegabytesOf(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return megabytes;
}

// A scene's opening animations end within this time.
constexpr auto kSceneSettle = std::chrono::seconds(6);

// The game left alone, as a player would leave it, in the process the start gives: once it has
// settled (its opening animations ended), the share of one core it uses over ten seconds, every
// thread counted, and the peak memory it reached, beside the bare GL window's (own_MB is the
// difference) and beside that window with the game's libraries started (content_MB: what the
// game's screens hold).
template <typename Start>
void MeasureResting(benchmark::State& state, std::chrono::seconds settle, Start start) {
    SetUpDrivers();
    constexpr auto kMeasured = std::chrono::seconds(10);
    std::vector<double> cores;
    double peak = 0.0;
    double sharedClean = 0.0;
    double privateDirty = 0.0;
    for (auto _ : state) {
        const pid_t child = start();
        std::this_thread::sleep_for(settle);
        const double before = ProcessCpuSeconds(child);
        std::this_thread::sleep_for(kMeasured);
        const double used = ProcessCpuSeconds(child) - before;
        peak = std::max(peak, PeakMegabytesOf(child));
        sharedClean = RollupMegabytes(child, "Shared_Clean");
        privateDirty = RollupMegabytes(child, "Private_Dirty");
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            state.SkipWithError("the game ended by itself");
            return;
        }
        cores.push_back(used / std::chrono::duration<double>(kMeasured).count());
        state.SetIterationTime(used);
    }
    static const double driver =
        WindowPeakMegabytes("bench_bare_gl_window", kSceneSettle + kMeasured);
    static const double libraries =
        WindowPeakMegabytes("bench_libraries_gl_window", kSceneSettle + kMeasured);
    state.counters["core_percent"] = Median(cores) * 100.0;
    state.counters["peak_MB"] = peak;
    state.counters["bare_gl_MB"] = driver;
    state.counters["own_MB"] = peak - driver;
    state.counters["libraries_gl_MB"] = libraries;
    state.counters["content_MB"] = peak - libraries;
    state.counters["shared_clean_MB"] = sharedClean;
    state.counters["private_MB"] = privateDirty;
}

// A scene as the game opens it.
void RestingScene(benchmark::State& state) {
    const std::string dataDir = TempDataDir("resting").string();
    MeasureResting(state, kSceneSettle,
                   [&] { return StartGame(static_cast<int>(state.range(0)), dataDir); });
}
BENCHMARK(RestingScene)
    ->ArgName("scene")
    ->Arg(glissade::kMainMenuScene)
    ->Arg(glissade::kFirstBuiltInLevel)
    ->Arg(glissade::kLevelEditorScene)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A level just won, under its victory panel (bench_resting_victory wins it, then rests). The
// start, the win and the panel's entrance take about ten seconds under a software renderer.
constexpr auto kVictorySettle = std::chrono::seconds(16);

void RestingVictoryPanel(benchmark::State& state) {
    const std::string dataDir = TempDataDir("resting-victory").string();
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_resting_victory";
    MeasureResting(state, kVictorySettle, [&] { return StartProgram(program, {dataDir}); });
}
BENCHMARK(RestingVictoryPanel)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Starts the game for one drawn frame and waits for it to end: an upper bound on the time to
// the first frame, since it also includes closing down.
void StartupToFirstFrame(benchmark::State& state) {
    SetUpDrivers();
    const std::filesystem::path game = GameProgram();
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

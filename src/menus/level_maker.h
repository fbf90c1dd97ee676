#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "play/generator/level_generation.h"
#include "play/generator/level_generator.h"

namespace glissade {

// Makes generated levels away from the frame: on a thread of its own where the build has
// threads, else in slices of a few milliseconds per frame, so no frame waits for a level. It
// lives on an object of its own that survives scene loads, so a level asked for on the menu
// is ready in the scene that plays it.
class LevelMaker : public engine::Behaviour {
public:
    // The time a frame gives the sliced work.
    static constexpr double kSliceSeconds = 0.004;
    // Levels kept once made, beyond those still being made.
    static constexpr std::size_t kLevelsKept = 6;

    // Slices on the main thread instead of a thread: always in the browser build.
    bool sliced = false;

    // The running game's maker, created on first use.
    static LevelMaker& Get();

    // Starts making the level unless it is made or being made.
    void Request(std::uint64_t seed, Tier tier);
    // The level once made; null while it is being made, when it was never asked for, and when
    // none could be made.
    const GeneratedLevel* Find(std::uint64_t seed, Tier tier) const;
    // The level was made, or could not be.
    bool Finished(std::uint64_t seed, Tier tier) const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Job {
        std::uint64_t seed = 0;
        Tier tier = Tier::easy;
        std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
        std::future<std::optional<GeneratedLevel>> worker;
        std::unique_ptr<LevelGeneration> slices;
        bool finished = false;
        std::optional<GeneratedLevel> level;
    };

    const Job* FindJob(std::uint64_t seed, Tier tier) const;
    void AdvanceSlices();
    void CollectWorkers();
    void ForgetOldLevels();

    std::vector<Job> jobs_;
};

}  // namespace glissade

/*
 * Holds a list of generation jobs, keyed by seed and tier, and moves them on from Update. A job
 * runs either on a worker, which hands its level back through a future, or as slices advanced on
 * the main thread. Only the main thread touches the list; a worker shares nothing with it but the
 * stop flag and the future. Finished jobs stay for Find until newer ones push them out.
 */
#include "menus/level_maker.h"

#include <algorithm>
#include <chrono>

#include "platform/core/background_work.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

// The browser build has no threads: starting one aborts the page.
#ifdef __EMSCRIPTEN__
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

constexpr const char* kObjectName = "LevelMaker";

std::optional<GeneratedLevel> MakeUnlessStopped(std::uint64_t seed, Tier tier,
                                                const std::atomic<bool>& stop) {
    LevelGeneration generation(seed, tier);
    // The flag is read between steps, so a stop takes effect after the current Advance. Relaxed
    // order is enough because the flag guards no other data.
    while (!stop.load(std::memory_order_relaxed)) {
        if (generation.Advance()) return generation.result();
    }
    return std::nullopt;
}

}  // namespace

LevelMaker& LevelMaker::Get() {
    // The object's name is what makes the maker single, so no other object may use it.
    if (engine::GameObject* object = engine::FindObject(kObjectName)) {
        return *object->GetComponent<LevelMaker>();
    }
    engine::GameObject& object = engine::CreateObject(kObjectName);
    engine::DontDestroyOnLoad(object);
    auto& maker = object.AddComponent<LevelMaker>();
    maker.sliced = !kThreads;
    return maker;
}

void LevelMaker::Request(std::uint64_t seed, Tier tier) {
    if (FindJob(seed, tier)) return;
    Job& job = jobs_.emplace_back(Job{.seed = seed, .tier = tier});
    if (sliced) {
        job.slices = std::make_unique<LevelGeneration>(seed, tier);
        return;
    }
    // The worker takes copies, never a reference to the job: a later Request can grow jobs_ and
    // move its elements.
    job.worker = engine::StartBackgroundWork(
        [seed, tier, stop = job.stop] { return MakeUnlessStopped(seed, tier, *stop); });
}

const LevelMaker::Job* LevelMaker::FindJob(std::uint64_t seed, Tier tier) const {
    const auto job =
        std::ranges::find_if(jobs_, [&](const Job& j) { return j.seed == seed && j.tier == tier; });
    return job == jobs_.end() ? nullptr : &*job;
}

// The pointer leads into jobs_, so use it at once: a later Request or Update may move or erase the
// level.
const GeneratedLevel* LevelMaker::Find(std::uint64_t seed, Tier tier) const {
    const Job* job = FindJob(seed, tier);
    return job && job->level ? &*job->level : nullptr;
}

bool LevelMaker::Finished(std::uint64_t seed, Tier tier) const {
    const Job* job = FindJob(seed, tier);
    return job && job->finished;
}

void LevelMaker::Update() {
    AdvanceSlices();
    CollectWorkers();
    ForgetOldLevels();
}

// The oldest unfinished job first, until the frame's share of time is spent.
void LevelMaker::AdvanceSlices() {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(kSliceSeconds);
    for (Job& job : jobs_) {
        if (job.finished || !job.slices) continue;
        while (!job.slices->Advance()) {
            // Time is checked after a step, so even a slow frame advances a waiting job, and a
            // frame can overrun by one step.
            if (Clock::now() >= end) return;
        }
        job.level = job.slices->result();
        job.slices.reset();
        job.finished = true;
    }
}

void LevelMaker::CollectWorkers() {
    for (Job& job : jobs_) {
        if (job.finished || !engine::BackgroundWorkReady(job.worker)) continue;
        // get() empties the future, so the result can be taken only once; finished keeps later
        // frames away from it.
        job.level = job.worker.get();
        job.finished = true;
    }
}

void LevelMaker::ForgetOldLevels() {
    // Unfinished jobs do not count. With seven finished, the one requested earliest goes,
    // whichever was completed first.
    while (std::ranges::count_if(jobs_, &Job::finished) > static_cast<long>(kLevelsKept)) {
        jobs_.erase(std::ranges::find_if(jobs_, &Job::finished));
    }
}

// The threads hold only their own copies; stopping them here keeps none behind the game.
void LevelMaker::OnDestroy() {
    // Every flag is raised before the first wait, so the workers wind down side by side rather
    // than in turn.
    for (Job& job : jobs_)
        job.stop->store(true);
    for (Job& job : jobs_) {
        if (job.worker.valid()) job.worker.wait();
    }
}

}  // namespace glissade

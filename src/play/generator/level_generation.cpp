#include "play/generator/level_generation.h"

#include <algorithm>

#include "play/generator/board_changes.h"

namespace glissade {

namespace {

// Fixed budgets, counted in tries rather than time, so that every machine finds the same level.
constexpr int kAttempts = 40;
constexpr int kStartTries = 60;
// Board states all the gradings of one level may explore: about two seconds of a desktop's work,
// ten times what the slowest of a hundred seeds of each tier needs.
constexpr std::uint64_t kStateBudget = 8'000'000;

// How far a grade falls short of the tier, zero once it is within it; lower is better.
int Shortfall(const LevelGrade& grade, Tier tier) {
    const TierTargets targets = TargetsOf(tier);
    const int swipes =
        std::max(0, targets.fewestSwipes - grade.par) + std::max(0, grade.par - targets.mostSwipes);
    // In percent of the target, and never zero while short of it.
    const int states = grade.reachableStates >= targets.fewestStates
                           ? 0
                           : 1 + static_cast<int>((targets.fewestStates - grade.reachableStates) *
                                                  100 / targets.fewestStates);
    const int deadEnds = std::max(0, targets.fewestDeadEndPercent - grade.DeadEndPercent());
    return swipes * 100 + states + deadEnds * 3;
}

}  // namespace

LevelGeneration::LevelGeneration(std::uint64_t seed, Tier tier)
    : tier_(tier), random_(MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(tier)))) {}

bool LevelGeneration::Advance() {
    // A search that has spent its budget gives up: no frame and no thread works on without end.
    if (spent_ > kStateBudget) phase_ = Phase::done;
    switch (phase_) {
        case Phase::start:
            TryStart();
            break;
        case Phase::climb:
            ClimbStep();
            break;
        case Phase::prune:
            PruneStep();
            break;
        case Phase::done:
            break;
    }
    return done();
}

std::optional<LevelGrade> LevelGeneration::Grade(const LevelBoard& draft) {
    return GradeLevel(draft.LevelCode(), kGradeStateLimit, &spent_);
}

void LevelGeneration::TryStart() {
    if (tries_++ == kStartTries) {
        NextAttempt();
        return;
    }
    const std::optional<LevelBoard> draft = StartingBoard(tier_, random_);
    if (!draft) return;
    const std::optional<LevelGrade> grade = Grade(*draft);
    if (!grade) return;
    level_ = {*draft, *grade};
    shortfall_ = Shortfall(*grade, tier_);
    step_ = 0;
    phase_ = Phase::climb;
}

void LevelGeneration::ClimbStep() {
    if (shortfall_ == 0) {
        BeginPrune();
        return;
    }
    if (step_++ == ClimbStepsOf(tier_)) {
        NextAttempt();
        return;
    }
    LevelBoard draft = level_.draft;
    Mutate(draft, tier_, random_);
    const std::optional<LevelGrade> grade = Grade(draft);
    if (!grade) return;
    const int next = Shortfall(*grade, tier_);
    // Equal moves are taken too, so the climb drifts across flat ground.
    if (next > shortfall_) return;
    level_ = {draft, *grade};
    shortfall_ = next;
}

void LevelGeneration::BeginPrune() {
    pruneSlots_ = RemovableSlots(level_.draft);
    pruneAt_ = 0;
    pruned_ = false;
    phase_ = Phase::prune;
}

// Takes away, one at a time, every block the level plays the same without, pass after pass
// until a pass takes none; then the level is done if it still fits its tier.
void LevelGeneration::PruneStep() {
    if (pruneAt_ == pruneSlots_.size()) {
        if (pruned_) {
            BeginPrune();
            return;
        }
        shortfall_ = Shortfall(level_.grade, tier_);
        const bool specials =
            !TargetsOf(tier_).needsSpecialBlocks || SpecialBlockCount(level_.draft) > 0;
        if (shortfall_ == 0 && specials) {
            result_ = GeneratedLevel{level_.draft.LevelCode(), level_.grade};
            phase_ = Phase::done;
            return;
        }
        phase_ = Phase::climb;
        return;
    }
    LevelBoard without = level_.draft;
    without[pruneSlots_[pruneAt_++]] = {};
    const std::optional<LevelGrade> grade = Grade(without);
    if (!grade || !grade->SamePlay(level_.grade)) return;
    level_ = {without, *grade};
    pruned_ = true;
}

void LevelGeneration::NextAttempt() {
    tries_ = 0;
    phase_ = ++attempt_ == kAttempts ? Phase::done : Phase::start;
}

}  // namespace glissade

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "play/generator/board_blocks.h"
#include "play/generator/level_generator.h"
#include "play/generator/seeded_random.h"

namespace glissade {

// The generator's search as steps of about one grading each, so a caller can spread it over
// frames or stop it between steps. Run to its end it gives GenerateLevel's level.
class LevelGeneration {
public:
    LevelGeneration(std::uint64_t seed, Tier tier);

    // One step; true once the search is over.
    bool Advance();
    bool done() const { return phase_ == Phase::done; }
    // The level once done; nothing when the search found none.
    const std::optional<GeneratedLevel>& result() const { return result_; }
    // Board states explored by the gradings so far.
    std::uint64_t statesSpent() const { return spent_; }

private:
    enum class Phase { start, climb, prune, done };
    struct Candidate {
        LevelBoard draft;
        LevelGrade grade;
    };

    std::optional<LevelGrade> Grade(const LevelBoard& draft);
    void TryStart();
    void ClimbStep();
    void PruneStep();
    void BeginPrune();
    void NextAttempt();

    Tier tier_;
    SeededRandom random_;
    Phase phase_ = Phase::start;
    int attempt_ = 0;
    int tries_ = 0;
    int step_ = 0;
    Candidate level_;
    int shortfall_ = 0;
    // The removable slots of this pass over the board, the next one to try, and whether the
    // pass has taken a block away.
    std::vector<int> pruneSlots_;
    std::size_t pruneAt_ = 0;
    bool pruned_ = false;
    std::optional<GeneratedLevel> result_;
    std::uint64_t spent_ = 0;
};

}  // namespace glissade

#include "play/generator/level_generator.h"

#include <algorithm>
#include <vector>

#include "play/generator/board_draft.h"
#include "play/generator/seeded_random.h"
#include "play/generator/walked_board.h"

namespace glissade {

namespace {

// Fixed budgets, counted in tries rather than time, so that every machine finds the same level.
constexpr int kAttempts = 40;
constexpr int kStartTries = 60;

struct TierRecipe {
    int fewestSlides;
    int mostSlides;
    int extraWalls;
    int specialBlocks;
    int climbSteps;
};

TierRecipe RecipeOf(Tier tier) {
    switch (tier) {
        case Tier::easy:
            return {3, 6, 4, 0, 150};
        case Tier::medium:
            return {6, 10, 8, 4, 400};
        case Tier::hard:
            return {10, 16, 10, 7, 700};
        case Tier::expert:
            return {14, 22, 12, 9, 1000};
    }
    return {};
}

constexpr BlockKind kSpecialKinds[] = {BlockKind::stopper, BlockKind::directionChange,
                                       BlockKind::oneTimePass, BlockKind::oneDirectionPass};

int EmptySlot(const BoardDraft& draft, SeededRandom& random) {
    for (;;) {
        const int slot = static_cast<int>(random.Below(kSlotCount));
        if (draft.at(slot).kind == BlockKind::none) return slot;
    }
}

void PlaceRandomly(BoardDraft& draft, SeededRandom& random, BlockKind kind) {
    draft.Set(EmptySlot(draft, random), kind, IsFacingBlock(kind) ? random.Between(0, 3) : 0);
}

BlockKind RandomSpecialKind(SeededRandom& random) {
    return kSpecialKinds[random.Below(std::size(kSpecialKinds))];
}

// A walked board with clutter and special blocks for the climb to work with.
std::optional<BoardDraft> StartingBoard(Tier tier, SeededRandom& random) {
    const TierRecipe recipe = RecipeOf(tier);
    std::optional<BoardDraft> draft =
        WalkedBoard(random.Between(recipe.fewestSlides, recipe.mostSlides), random);
    if (!draft) return std::nullopt;
    for (int wall = 0; wall < recipe.extraWalls; ++wall)
        PlaceRandomly(*draft, random, BlockKind::wall);
    for (int special = 0; special < recipe.specialBlocks; ++special)
        PlaceRandomly(*draft, random, RandomSpecialKind(random));
    return draft;
}

std::vector<int> SlotsHolding(const BoardDraft& draft, bool (*holds)(BlockKind)) {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (holds(draft.at(slot).kind)) slots.push_back(slot);
    }
    return slots;
}

bool IsBlock(BlockKind kind) {
    return kind != BlockKind::none;
}
bool IsWall(BlockKind kind) {
    return kind == BlockKind::wall;
}

int AnyOf(const std::vector<int>& slots, SeededRandom& random) {
    return slots[random.Below(static_cast<std::uint32_t>(slots.size()))];
}

// One small change: a block moved, a wall added or taken away, a facing turned, a wall swapped
// for a special block or back.
void Mutate(BoardDraft& draft, Tier tier, SeededRandom& random) {
    const bool specials = TargetsOf(tier).needsSpecialBlocks;
    switch (random.Below(specials ? 6 : 3)) {
        case 0: {
            draft.Swap(AnyOf(SlotsHolding(draft, IsBlock), random), EmptySlot(draft, random));
            return;
        }
        case 1:
            PlaceRandomly(draft, random, BlockKind::wall);
            return;
        case 2: {
            const std::vector<int> walls = SlotsHolding(draft, IsWall);
            if (!walls.empty()) draft.Clear(AnyOf(walls, random));
            return;
        }
        case 3: {
            const std::vector<int> facing = SlotsHolding(draft, IsFacingBlock);
            if (facing.empty()) return;
            const int slot = AnyOf(facing, random);
            draft.Set(slot, draft.at(slot).kind, random.Between(0, 3));
            return;
        }
        case 4: {
            const std::vector<int> walls = SlotsHolding(draft, IsWall);
            if (walls.empty()) return;
            const BlockKind kind = RandomSpecialKind(random);
            draft.Set(AnyOf(walls, random), kind, IsFacingBlock(kind) ? random.Between(0, 3) : 0);
            return;
        }
        default: {
            const std::vector<int> special = SlotsHolding(draft, IsSpecialBlock);
            if (special.size() > 2) draft.Set(AnyOf(special, random), BlockKind::wall);
            return;
        }
    }
}

// How far a grade falls short of the tier, zero once it is within it; lower is better.
int Shortfall(const LevelGrade& grade, Tier tier) {
    const TierTargets targets = TargetsOf(tier);
    const int swipes =
        std::max(0, targets.fewestSwipes - grade.par) + std::max(0, grade.par - targets.mostSwipes);
    const int states = grade.reachableStates >= targets.fewestStates
                           ? 0
                           : static_cast<int>((targets.fewestStates - grade.reachableStates) * 100 /
                                              targets.fewestStates);
    const int deadEnds = std::max(0, targets.fewestDeadEndPercent - grade.DeadEndPercent());
    return swipes * 100 + states + deadEnds * 3;
}

struct Candidate {
    BoardDraft draft;
    LevelGrade grade;
};

std::optional<Candidate> SolvableStart(Tier tier, SeededRandom& random) {
    for (int tries = 0; tries < kStartTries; ++tries) {
        const std::optional<BoardDraft> draft = StartingBoard(tier, random);
        if (!draft) continue;
        if (auto grade = GradeLevel(draft->Code())) return Candidate{*draft, *grade};
    }
    return std::nullopt;
}

// Takes away, one at a time, every block the level plays the same without, until none is left.
void RemoveIdleBlocks(Candidate& level) {
    for (bool removed = true; removed;) {
        removed = false;
        for (int slot : level.draft.RemovableSlots()) {
            BoardDraft without = level.draft;
            without.Clear(slot);
            const std::optional<LevelGrade> grade = GradeLevel(without.Code());
            if (!grade || !grade->SamePlay(level.grade)) continue;
            level = {without, *grade};
            removed = true;
        }
    }
}

bool Fits(const Candidate& level, Tier tier) {
    const bool specials =
        !TargetsOf(tier).needsSpecialBlocks || level.draft.SpecialBlockCount() > 0;
    return specials && Shortfall(level.grade, tier) == 0;
}

std::optional<Candidate> Climb(Tier tier, SeededRandom& random) {
    std::optional<Candidate> level = SolvableStart(tier, random);
    if (!level) return std::nullopt;
    int shortfall = Shortfall(level->grade, tier);
    for (int step = 0; step < RecipeOf(tier).climbSteps; ++step) {
        if (shortfall == 0) {
            RemoveIdleBlocks(*level);
            if (Fits(*level, tier)) return level;
            shortfall = Shortfall(level->grade, tier);
        }
        BoardDraft draft = level->draft;
        Mutate(draft, tier, random);
        const std::optional<LevelGrade> grade = GradeLevel(draft.Code());
        if (!grade) continue;
        const int next = Shortfall(*grade, tier);
        // Equal moves are taken too, so the climb drifts across flat ground.
        if (next > shortfall) continue;
        level = Candidate{draft, *grade};
        shortfall = next;
    }
    return std::nullopt;
}

}  // namespace

std::optional<GeneratedLevel> GenerateLevel(std::uint64_t seed, Tier tier) {
    SeededRandom random(MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(tier))));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (std::optional<Candidate> level = Climb(tier, random)) {
            return GeneratedLevel{level->draft.Code(), level->grade};
        }
    }
    return std::nullopt;
}

int IdleBlockPercent(std::string_view code) {
    const std::optional<LevelGrade> grade = GradeLevel(code);
    if (!grade) return 0;
    const BoardDraft draft = BoardDraft::FromCode(code);
    const std::vector<int> removable = draft.RemovableSlots();
    if (removable.empty()) return 0;
    int idle = 0;
    for (int slot : removable) {
        BoardDraft without = draft;
        without.Clear(slot);
        const std::optional<LevelGrade> other = GradeLevel(without.Code());
        if (other && other->SamePlay(*grade)) ++idle;
    }
    return idle * 100 / static_cast<int>(removable.size());
}

}  // namespace glissade

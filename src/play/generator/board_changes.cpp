/*
 * Lays out random boards for a tier and changes them one small step at a time. StartingBoard adds
 * walls and special blocks to a walked board by the tier's recipe, and Mutate then picks one
 * change and applies it in place. Every random choice comes from the SeededRandom passed in, so
 * adding, dropping or reordering a draw changes the boards that a given seed leads to.
 */
#include "play/generator/board_changes.h"

#include <vector>

#include "play/generator/walked_board.h"

namespace glissade {

namespace {

// The slide counts bound the length of the walk; the walls and special blocks come on top of what
// the walk placed.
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
        // A medium board starts from a walk drawn between 6 and 10 slides, gets 8 more walls and 4
        // special blocks, and is given 400 climb steps.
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
// Special blocks the climb keeps when it turns them back into walls.
constexpr std::size_t kFewestSpecialBlocks = 2;

// Draws until it hits an empty slot, so the board must have at least one; the number of draws
// depends on how full it is.
int EmptySlot(const LevelBoard& draft, SeededRandom& random) {
    for (;;) {
        const int slot = static_cast<int>(random.Below(kSlotCount));
        if (draft[slot].kind == BlockKind::none) return slot;
    }
}

int RandomFacing(BlockKind kind, SeededRandom& random) {
    // A kind that does not turn gets facing 0 and uses up no draw.
    return InfoOf(kind).turns ? random.Between(0, 3) : 0;
}

// The slot is drawn before the facing: in one call's arguments the order of the draws would be
// the compiler's choice.
void PlaceRandomly(LevelBoard& draft, SeededRandom& random, BlockKind kind) {
    const int slot = EmptySlot(draft, random);
    draft[slot] = {kind, RandomFacing(kind, random)};
}

BlockKind RandomSpecialKind(SeededRandom& random) {
    return kSpecialKinds[random.Below(std::size(kSpecialKinds))];
}

std::vector<int> SlotsHolding(const LevelBoard& draft, bool (*holds)(BlockKind)) {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (holds(draft[slot].kind)) slots.push_back(slot);
    }
    return slots;
}

bool IsBlock(BlockKind kind) {
    return kind != BlockKind::none;
}

bool Turns(BlockKind kind) {
    return InfoOf(kind).turns;
}

bool IsWall(BlockKind kind) {
    return kind == BlockKind::wall;
}

// One of the slots; nothing when there are none.
std::optional<int> AnyOf(const std::vector<int>& slots, SeededRandom& random) {
    if (slots.empty()) return std::nullopt;
    return slots[random.Below(static_cast<std::uint32_t>(slots.size()))];
}

void MoveABlock(LevelBoard& draft, SeededRandom& random) {
    // The result is dereferenced unchecked, so the board must hold at least one block. Any kind
    // can be picked, not just walls, and it keeps its facing as the two slots trade contents.
    const int from = *AnyOf(SlotsHolding(draft, IsBlock), random);
    std::swap(draft[from], draft[EmptySlot(draft, random)]);
}

void TakeAWall(LevelBoard& draft, SeededRandom& random) {
    if (const auto wall = AnyOf(SlotsHolding(draft, IsWall), random)) draft[*wall] = {};
}

void TurnABlock(LevelBoard& draft, SeededRandom& random) {
    if (const auto slot = AnyOf(SlotsHolding(draft, Turns), random)) {
        // The new facing may equal the old one, which leaves the board as it was.
        draft[*slot] = {draft[*slot].kind, random.Between(0, 3)};
    }
}

void WallToSpecial(LevelBoard& draft, SeededRandom& random) {
    const auto wall = AnyOf(SlotsHolding(draft, IsWall), random);
    if (!wall) return;
    // The kind is drawn first because it decides whether a facing is drawn at all.
    const BlockKind kind = RandomSpecialKind(random);
    draft[*wall] = {kind, RandomFacing(kind, random)};
}

void SpecialToWall(LevelBoard& draft, SeededRandom& random) {
    const std::vector<int> specials = SlotsHolding(draft, IsSpecialBlock);
    // With three special blocks one may become a wall; with two, nothing happens and no draw is
    // made.
    if (specials.size() > kFewestSpecialBlocks)
        draft[*AnyOf(specials, random)] = {BlockKind::wall, 0};
}

}  // namespace

int ClimbStepsOf(Tier tier) {
    return RecipeOf(tier).climbSteps;
}

std::optional<LevelBoard> StartingBoard(Tier tier, SeededRandom& random) {
    const TierRecipe recipe = RecipeOf(tier);
    std::optional<LevelBoard> draft =
        WalkedBoard(random.Between(recipe.fewestSlides, recipe.mostSlides), random);
    // A failed walk is passed on to the caller rather than tried again here.
    if (!draft) return std::nullopt;
    for (int wall = 0; wall < recipe.extraWalls; ++wall)
        PlaceRandomly(*draft, random, BlockKind::wall);
    for (int special = 0; special < recipe.specialBlocks; ++special)
        PlaceRandomly(*draft, random, RandomSpecialKind(random));
    return draft;
}

void Mutate(LevelBoard& draft, Tier tier, SeededRandom& random) {
    using Change = void (*)(LevelBoard&, SeededRandom&);
    constexpr Change kWallChanges[] = {
        MoveABlock, [](LevelBoard& d, SeededRandom& r) { PlaceRandomly(d, r, BlockKind::wall); },
        TakeAWall};
    constexpr Change kSpecialChanges[] = {TurnABlock, WallToSpecial, SpecialToWall};
    // Tiers that need no special blocks draw from the three wall changes only, so the climb never
    // brings special blocks into them.
    const bool specials = TargetsOf(tier).needsSpecialBlocks;
    // With special blocks the draw is 0 to 5: a 4 becomes index 1 of the second table,
    // WallToSpecial. A change that finds no fitting block does nothing, so a call may leave the
    // board the same.
    const auto pick = random.Below(specials ? 6 : 3);
    (pick < 3 ? kWallChanges[pick] : kSpecialChanges[pick - 3])(draft, random);
}

}  // namespace glissade

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/direction.h"

namespace glissade {

// The kinds of block a slot can hold; the digit each slot has in a level code.
enum class BlockKind {
    none = 0,
    player = 1,
    goal = 2,
    coin = 3,
    wall = 4,
    stopper = 5,
    directionChange = 6,
    oneTimePass = 7,
    oneDirectionPass = 8,
};

// What a cell does to the cube, as far as the solver's slide is concerned.
enum class CellRole : std::uint8_t {
    open,             // empty, or the cube's start
    goal,             // slid through while locked, wins once open
    coin,             // taken on entry
    solid,            // a wall or a closed one-direction pass
    stopper,          // halts the cube on its cell
    directionChange,  // sends the cube on the way it faces
    oneTimePass,      // solid once the cube has left it
    oneWayPass,       // open pass: crossed in its own direction, solid from the others
};

// Which palette colour the editor's block button paints a kind's icon in.
enum class IconPaint : std::uint8_t { empty, cube, block, border };

// Everything the game knows of one block kind, in one place. Meshes and sprites are named as
// the art installs them; the art's tests check that each name exists.
struct BlockKindInfo {
    BlockKind kind;
    // The kind's name as the editor's block choice spells it.
    std::string_view name;
    // The editor's button label.
    std::string_view label;
    // The level tool's letter; a kind that turns has one per facing: left, up, right, down.
    std::string_view letters;
    // The mesh its block is drawn with; empty for no block.
    std::string_view mesh;
    // The editor button's icon and its colour.
    std::string_view icon;
    IconPaint paint;
    CellRole role;
    // The editor offers turning it, and its facing matters in play.
    bool turns;
    // Its block stands at height 0.5 whatever the slot's height.
    bool raised;
};

inline constexpr std::array<BlockKindInfo, 9> kBlockKinds{{
    {BlockKind::none, "none", "Empty", ".", "", "close", IconPaint::empty, CellRole::open, false,
     false},
    {BlockKind::player, "player", "Cube", "P", "cube", "panel", IconPaint::cube, CellRole::open,
     false, true},
    {BlockKind::goal, "goal", "Goal", "G", "goal", "star", IconPaint::border, CellRole::goal, false,
     false},
    {BlockKind::coin, "coin", "Coin", "o", "coin", "coin", IconPaint::cube, CellRole::coin, false,
     true},
    {BlockKind::wall, "wall", "Wall", "#", "wall", "panel", IconPaint::block, CellRole::solid,
     false, false},
    {BlockKind::stopper, "stopper", "Stop", "S", "stopper", "ring", IconPaint::block,
     CellRole::stopper, false, false},
    {BlockKind::directionChange, "directionChange", "Turn", "<^>v", "direction_change",
     "arrow_left", IconPaint::block, CellRole::directionChange, true, false},
    {BlockKind::oneTimePass, "oneTimePass", "Once", "=", "one_time_pass_open", "lock",
     IconPaint::block, CellRole::oneTimePass, false, true},
    {BlockKind::oneDirectionPass, "oneDirectionPass", "One way", "LURD", "one_way_open", "play",
     IconPaint::border, CellRole::oneWayPass, true, false},
}};

inline constexpr int kBlockKindCount = static_cast<int>(kBlockKinds.size());

// The most coins a board may hold.
inline constexpr int kMaxCoins = 5;

constexpr bool IsBlockKindDigit(int digit) {
    return digit >= 0 && digit < kBlockKindCount;
}

constexpr const BlockKindInfo& InfoOf(BlockKind kind) {
    return kBlockKinds[static_cast<std::size_t>(kind)];
}

// The quarter turns reduced to 0..3: a level code may carry 4..9, which wrap.
constexpr int QuarterTurns(int rotation) {
    return ((rotation % 4) + 4) % 4;
}

// The level tool's letter for a kind with the given quarter turns.
constexpr char LetterOf(BlockKind kind, int rotation) {
    const std::string_view letters = InfoOf(kind).letters;
    return letters.size() == 1 ? letters[0] : letters[QuarterTurns(rotation)];
}

namespace block_kind_checks {

constexpr bool EveryKindDescribed() {
    for (int digit = 0; digit < kBlockKindCount; ++digit) {
        const BlockKindInfo& info = kBlockKinds[static_cast<std::size_t>(digit)];
        const bool hasBlock = info.kind != BlockKind::none;
        if (static_cast<int>(info.kind) != digit || info.name.empty() || info.label.empty() ||
            info.icon.empty() || info.mesh.empty() == hasBlock ||
            info.letters.size() != (info.turns ? 4u : 1u)) {
            return false;
        }
    }
    return true;
}

constexpr int Occurrences(char letter) {
    int count = 0;
    for (const BlockKindInfo& info : kBlockKinds) {
        for (char c : info.letters)
            count += c == letter ? 1 : 0;
    }
    return count;
}

constexpr bool LettersUnique() {
    for (const BlockKindInfo& info : kBlockKinds) {
        for (char letter : info.letters) {
            if (Occurrences(letter) != 1) return false;
        }
    }
    return true;
}

}  // namespace block_kind_checks

// A kind is a table row: in digit order, with a name, a label, an icon, a mesh when it has a
// block, and one letter per facing it can take.
static_assert(block_kind_checks::EveryKindDescribed());
static_assert(block_kind_checks::LettersUnique());
// A level code gives each kind one decimal digit.
static_assert(kBlockKindCount <= 10);

// The direction a block faces after the given quarter turns: left, up, right, down.
inline Direction FacingOfRotation(int rotation) {
    constexpr Direction facings[] = {Direction::left, Direction::up, Direction::right,
                                     Direction::down};
    return facings[QuarterTurns(rotation)];
}

// The block's angle about the vertical axis after the given quarter turns.
inline float AngleOfRotation(int rotation) {
    constexpr float angles[] = {0.0f, 90.0f, 180.0f, -90.0f};
    return angles[QuarterTurns(rotation)];
}

}  // namespace glissade

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/block_kind.h"

namespace glissade {

// A level code: 408 decimal digits; characters 0..203 are the block kinds of slots 0..203,
// characters 204..407 their rotations. This unheaded form is version 1 and is read forever;
// a later version starts with "v", its number and ":" (see docs/architecture.md).
inline constexpr int kSlotCount = 204;
inline constexpr int kLevelCodeLength = 2 * kSlotCount;

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// What one slot holds: its block kind and the quarter turns given to it. A code's rotation
// digit is kept as written (4..9 wrap when a block is turned).
struct SlotContent {
    BlockKind kind = BlockKind::none;
    int rotation = 0;

    bool operator==(const SlotContent&) const = default;
};

// The contents of the 204 slots: the only encoder and decoder of level codes.
class LevelBoard {
public:
    SlotContent& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
    const SlotContent& operator[](int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
    const std::array<SlotContent, kSlotCount>& slots() const { return slots_; }

    bool Holds(BlockKind kind) const;
    int Count(BlockKind kind) const;
    std::string LevelCode() const;

    bool operator==(const LevelBoard&) const = default;

private:
    std::array<SlotContent, kSlotCount> slots_{};
};

// A code read slot by slot, rotation digit first, in index order: the slots before the first
// problem, and the problem in the words a player or a tool user reads.
struct LevelCodeReading {
    LevelBoard board;
    int slotsRead = 0;
    std::optional<std::string> problem;
};

LevelCodeReading ReadLevelCode(std::string_view code);

// The board of a code that reads fully; nothing otherwise.
std::optional<LevelBoard> BoardOfLevelCode(std::string_view code);

// Why the decoder would stop on this code; nothing when the code decodes fully.
std::optional<std::string> FindLevelCodeProblem(std::string_view code);

// Whether the code starts with a version header ("v2:..."), which only a later game reads.
bool HasVersionHeader(std::string_view code);

}  // namespace glissade

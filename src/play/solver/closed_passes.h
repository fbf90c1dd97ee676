#pragma once

#include <array>
#include <cstdint>

#include "common/level_code.h"

namespace glissade {

// The one-time passes the cube has left, by pass number; stored as whole words so that a
// search can keep only the words a board uses.
class ClosedPasses {
public:
    static constexpr int kWordBits = 64;
    static constexpr int kWords = (kSlotCount + kWordBits - 1) / kWordBits;

    bool test(int pass) const { return words_[pass / kWordBits] >> (pass % kWordBits) & 1u; }
    void set(int pass) { words_[pass / kWordBits] |= std::uint64_t{1} << (pass % kWordBits); }

    std::uint64_t word(int index) const { return words_[index]; }
    void setWord(int index, std::uint64_t bits) { words_[index] = bits; }

    // Word by word without a library call: searches compare these in their inner loop.
    bool operator==(const ClosedPasses& other) const {
        bool same = true;
        for (int i = 0; i < kWords; ++i)
            same &= words_[i] == other.words_[i];
        return same;
    }

private:
    std::array<std::uint64_t, kWords> words_{};
};

}  // namespace glissade

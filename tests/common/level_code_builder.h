#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/block_kind.h"
#include "common/level_code.h"

namespace glissade::testing {

// The block kinds and facings as the digits of a level code.
inline constexpr int kEmpty = static_cast<int>(BlockKind::none);
inline constexpr int kCube = static_cast<int>(BlockKind::player);
inline constexpr int kGoal = static_cast<int>(BlockKind::goal);
inline constexpr int kCoin = static_cast<int>(BlockKind::coin);
inline constexpr int kWall = static_cast<int>(BlockKind::wall);
inline constexpr int kStopper = static_cast<int>(BlockKind::stopper);
inline constexpr int kDirectionChange = static_cast<int>(BlockKind::directionChange);
inline constexpr int kOneTimePass = static_cast<int>(BlockKind::oneTimePass);
inline constexpr int kOneWay = static_cast<int>(BlockKind::oneDirectionPass);
inline constexpr int kFacesLeft = 0, kFacesUp = 1, kFacesRight = 2, kFacesDown = 3;

// The digit after the last kind's, which the decoder refuses as an unknown kind.
static_assert(kBlockKindCount < 10,
              "every digit is a kind: tests of an unknown kind need a code version that has one");
inline constexpr char kUnknownKindDigit = static_cast<char>('0' + kBlockKindCount);

// A level code built slot by slot; every other slot empty and unturned. Raw characters,
// for codes the decoder must refuse, are written over the encoded board.
class CodeBuilder {
public:
    CodeBuilder& Put(int slot, int kind, int rotation = 0) {
        board_[slot] = {static_cast<BlockKind>(kind), rotation};
        return *this;
    }
    CodeBuilder& Raw(int position, char c) {
        raw_.emplace_back(position, c);
        return *this;
    }
    std::string str() const {
        std::string code = board_.LevelCode();
        for (auto [position, c] : raw_)
            code[static_cast<std::size_t>(position)] = c;
        return code;
    }

private:
    LevelBoard board_;
    std::vector<std::pair<int, char>> raw_;
};

// A level code with the given blocks, every other slot empty and unturned.
inline std::string CodeWith(std::initializer_list<std::pair<int, int>> slotKinds) {
    CodeBuilder code;
    for (auto [slot, kind] : slotKinds)
        code.Put(slot, kind);
    return code.str();
}

}  // namespace glissade::testing

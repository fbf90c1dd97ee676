/*
 * Keeps the positions still undealt in this round and a mark for each refused one; Deal draws at
 * random from those that are undealt and not refused.
 */
#include "shared_levels/level_deck.h"

#include <algorithm>
#include <numeric>

#include "platform/host/host.h"

namespace glissade {

int LevelDeck::Deal(int count) {
    count = std::max(count, 1);
    if (static_cast<int>(refused_.size()) != count) {
        refused_.assign(count, false);
        refusedCount_ = 0;
        undealt_.clear();
    }
    // Once all are refused there would be nothing to choose from below, so the refusals are
    // dropped first.
    if (refusedCount_ == count) ClearRefusals();
    const auto triable = [this](int position) { return !refused_[position]; };
    // With 3 positions and only a refused 0 left undealt, the round refills to 0, 1, 2 and the
    // choice is 1 or 2.
    if (std::ranges::none_of(undealt_, triable)) {
        undealt_.resize(count);
        std::iota(undealt_.begin(), undealt_.end(), 0);
    }
    std::vector<int> choices;
    std::ranges::copy_if(undealt_, std::back_inserter(choices), triable);
    const int position = choices[engine::Random().Range(0, static_cast<int>(choices.size()))];
    std::erase(undealt_, position);
    return position;
}

bool LevelDeck::Refuse(int position) {
    if (position < 0 || position >= static_cast<int>(refused_.size())) return false;
    if (!refused_[position]) {
        refused_[position] = true;
        ++refusedCount_;
    }
    return refusedCount_ == static_cast<int>(refused_.size());
}

void LevelDeck::ClearRefusals() {
    refused_.assign(refused_.size(), false);
    refusedCount_ = 0;
}

}  // namespace glissade

#pragma once

#include <vector>

namespace glissade {

// Deals the positions of a card list in random order, each once a round, so a draw comes back
// to a card only after every other has had its turn; and keeps which positions were refused
// since the last acceptance, so a preparation knows when it has tried them all.
class LevelDeck {
public:
    // A position in a list of `count` cards (0 when the count is 0 or less) that has not been
    // refused since the last acceptance. A new count starts a new deck.
    int Deal(int count);
    // The card at the position was refused; true once every position has been.
    bool Refuse(int position);
    // A card was accepted: every position may be tried again.
    void ClearRefusals();

private:
    std::vector<int> undealt_;
    std::vector<bool> refused_;
    int refusedCount_ = 0;
};

}  // namespace glissade

/*
 * Shows icons up to the count every frame and hides the rest only on a rewind.
 */
#include "play/coin_display.h"

namespace glissade {

void CoinDisplay::Update() {
    engine::GameObject* const icons[] = {coin1, coin2, coin3, coin4, coin5};
    for (int shown = 0; shown < collected && shown < 5; ++shown) {
        if (icons[shown]) icons[shown]->SetActive(true);
    }
}

void CoinDisplay::Rewind(int count) {
    collected = count;
    engine::GameObject* const icons[] = {coin1, coin2, coin3, coin4, coin5};
    // A count of 3 hides coin4 and coin5; 5 or more hides nothing.
    for (int hidden = count; hidden < 5; ++hidden) {
        if (icons[hidden]) icons[hidden]->SetActive(false);
    }
}

}  // namespace glissade

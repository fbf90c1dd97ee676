/*
 * Keeps the coin count in the preference store alone: adding reads the stored number and writes
 * back the sum.
 */
#include "cosmetics/coin_wallet.h"

#include "common/pref_keys.h"
#include "platform/host/host.h"

namespace glissade {

int CoinsInWallet() {
    return engine::Prefs().GetInt(prefkeys::kCoinWallet, 0);
}

void SetCoinsInWallet(int coins) {
    engine::Prefs().SetInt(prefkeys::kCoinWallet, coins);
}

void AddCoinsToWallet(int coins) {
    SetCoinsInWallet(CoinsInWallet() + coins);
}

}  // namespace glissade

#include "cosmetics/coin_wallet.h"

#include "platform/core/host.h"

namespace glissade {

namespace {
constexpr const char* kWalletKey = "CoinWallet";
}

int CoinsInWallet() {
    return engine::Prefs().GetInt(kWalletKey, 0);
}

void SetCoinsInWallet(int coins) {
    engine::Prefs().SetInt(kWalletKey, coins);
}

void AddCoinsToWallet(int coins) {
    SetCoinsInWallet(CoinsInWallet() + coins);
}

}  // namespace glissade

#pragma once

namespace glissade {

// The player's coins, kept under "CoinWallet"; an absent key holds 0.
int CoinsInWallet();
void SetCoinsInWallet(int coins);
void AddCoinsToWallet(int coins);

}  // namespace glissade

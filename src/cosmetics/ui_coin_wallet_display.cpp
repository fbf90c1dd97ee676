/*
 * Polls the wallet, so rewards and purchases need not notify the label.
 */
#include "cosmetics/ui_coin_wallet_display.h"

#include <string>

#include "cosmetics/coin_wallet.h"

namespace glissade {

void UICoinWalletDisplay::Update() {
    if (coinWalletText) coinWalletText->text = std::to_string(CoinsInWallet());
}

}  // namespace glissade

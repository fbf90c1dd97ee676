/*
 * Writes the coins a win paid with a plus sign, 12 as "+12".
 */
#include "menus/coins_won.h"

#include <string>

#include "play/win_booking.h"

namespace glissade {

void CoinsWon::OnEnable() {
    if (booking && amount) amount->text = "+" + std::to_string(booking->coinsPaid());
}

}  // namespace glissade

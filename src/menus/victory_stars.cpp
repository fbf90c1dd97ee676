/*
 * Fills the victory panel's texts from the booked win whenever the panel is enabled, and leaves
 * both as they are while there are no stars.
 */
#include "menus/victory_stars.h"

#include <string>

#include "play/star_rating.h"
#include "play/win_booking.h"

namespace glissade {

void VictoryStars::OnEnable() {
    if (!booking || booking->stars() == 0) return;
    if (stars) stars->text = StarsText(booking->stars());
    if (swipes) {
        const int count = booking->swipesTaken();
        swipes->text = std::to_string(count) + (count == 1 ? " swipe" : " swipes") +
                       "  \u00b7  par " + std::to_string(booking->par);
    }
}

}  // namespace glissade

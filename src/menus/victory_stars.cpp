/*
 * Writes the rating's texts on enabling; without a rating or an earned star both keep their old
 * content. One swipe is written in the singular.
 */
#include "menus/victory_stars.h"

#include <string>

#include "menus/level_stars.h"
#include "play/star_rating.h"

namespace glissade {

void VictoryStars::OnEnable() {
    if (!rating || rating->earned() == 0) return;
    if (stars) stars->text = StarsText(rating->earned());
    if (swipes) {
        const int count = rating->swipes();
        swipes->text = std::to_string(count) + (count == 1 ? " swipe" : " swipes") +
                       "  \u00b7  par " + std::to_string(rating->par);
    }
}

}  // namespace glissade

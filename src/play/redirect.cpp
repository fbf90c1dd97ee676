#include "play/redirect.h"

namespace glissade {

void Redirect::Start() {
    if (newDirection == Direction::none) newDirection = Direction::left;
}

}  // namespace glissade

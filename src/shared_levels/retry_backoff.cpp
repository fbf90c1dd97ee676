/*
 * Returns 0.1, 0.2, 0.4, 0.8, 1.6, then 3.2 seconds until Reset.
 */
#include "shared_levels/retry_backoff.h"

#include <algorithm>

namespace glissade {

float RetryBackoff::NextDelay() {
    const float delay = delay_;
    delay_ = std::min(delay_ * 2.0f, kLongestDelay);
    return delay;
}

}  // namespace glissade

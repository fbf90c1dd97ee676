/*
 * Turns linear progress into eased progress: Evaluate clamps the input to 0..1, then hands it to
 * the chosen curve.
 */
#include "platform/ui/easing.h"

#include <algorithm>

namespace engine {

namespace {

float QuadInOut(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

float QuadOut(float t) {
    return t * (2.0f - t);
}

// Four parabolas of equal steepness, shifted so that neighbours meet at 1: at t = 1/2.75 the first
// gives 1, and the second gives 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::quadOut:
            return QuadOut(t);
        case Ease::bounceOut:
            return BounceOut(t);
        case Ease::standard:
            break;
    }
    return QuadInOut(t);
}

}  // namespace engine

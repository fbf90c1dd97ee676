#pragma once

namespace engine {

// Easing curves of tweens, the standard Penner equations. The default is a quadratic ease
// in and out: a gentle start and a gentle arrival.
enum class Ease { standard, linear, quadOut, bounceOut };

// The eased progress for a linear progress t in 0..1 (t outside is clamped).
float Evaluate(Ease ease, float t);

}  // namespace engine

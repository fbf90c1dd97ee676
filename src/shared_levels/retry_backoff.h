#pragma once

namespace glissade {

// The wait before drawing again after a refused or failed card: 0.1 s at first, doubled on
// each refusal in a row up to a few seconds, so a small or unreachable play list never spins.
class RetryBackoff {
public:
    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kLongestDelay = 3.2f;

    // The wait for this refusal; the next one waits longer.
    float NextDelay();
    void Reset() { delay_ = kFirstDelay; }

private:
    float delay_ = kFirstDelay;
};

}  // namespace glissade

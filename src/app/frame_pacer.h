#pragma once

#include <optional>

namespace glissade {

// Keeps drawn frames at most one per refresh of the display. Where the swap waits for the
// display, that wait paces the game and this one only holds back frames that come clearly too
// soon (so an integer refresh rate a little below the real one never makes frames miss
// refreshes); once drawn frames are seen to come faster than the display refreshes, the swap
// does not wait after all and the full period is kept between frame starts.
class FramePacer {
public:
    // period: seconds per refresh; swapWaits: the swap was asked to wait for the display.
    FramePacer(double period, bool swapWaits) : period_(period), swapWaits_(swapWaits) {}

    // The soonest, in seconds on the caller's clock, that the next frame may be drawn.
    double EarliestDraw() const;
    // A frame was drawn starting at now.
    void Drew(double now);
    // A frame was left undrawn (nothing moved); the gap to the next drawn one is not a rate.
    void Skipped() { gapCounts_ = false; }

    bool swapWaits() const { return swapWaits_; }

private:
    double period_;
    bool swapWaits_;
    std::optional<double> lastDraw_;
    bool gapCounts_ = false;
    // A running mean of the time between consecutive drawn frames.
    double meanGap_ = 0.0;
    int gapsSeen_ = 0;
};

}  // namespace glissade

#include "app/frame_pacer.h"

#include <algorithm>

namespace glissade {

namespace {

// Where the swap paces, a frame is held back only when it comes this early.
constexpr double kSwapTolerance = 0.9;
// Drawn frames coming faster than this share of a refresh show that the swap does not wait.
constexpr double kTooFast = 0.95;
// Gaps averaged before judging the swap.
constexpr int kGapsToJudge = 30;
constexpr double kMeanWeight = 1.0 / kGapsToJudge;

}  // namespace

double FramePacer::EarliestDraw() const {
    if (!lastDraw_) return 0.0;
    return *lastDraw_ + period_ * (swapWaits_ ? kSwapTolerance : 1.0);
}

void FramePacer::Drew(double now) {
    if (gapCounts_) {
        const double gap = std::max(now - *lastDraw_, 0.0);
        meanGap_ = gapsSeen_ == 0 ? gap : meanGap_ + (gap - meanGap_) * kMeanWeight;
        ++gapsSeen_;
        if (swapWaits_ && gapsSeen_ >= kGapsToJudge && meanGap_ < period_ * kTooFast)
            swapWaits_ = false;
    }
    lastDraw_ = now;
    gapCounts_ = true;
}

}  // namespace glissade

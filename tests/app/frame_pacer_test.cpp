#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Draws frames the given share of a refresh apart; the time of the last one.
double DrawApart(glissade::FramePacer& pacer, double start, double share, int frames) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        pacer.Drew(now);
        now += kPeriod * share;
    }
    return now - kPeriod * share;
}

TEST(FramePacerTest, WithoutASwapThatWaitsFramesAreAFullRefreshApart) {
    glissade::FramePacer pacer(kPeriod, false);
    EXPECT_EQ(pacer.EarliestDraw(), 0.0) << "the first frame is drawn at once";
    pacer.Drew(5.0);
    EXPECT_DOUBLE_EQ(pacer.EarliestDraw(), 5.0 + kPeriod);
}

TEST(FramePacerTest, ASwapThatWaitsIsTrustedWhileFramesComeAtTheRefreshRate) {
    glissade::FramePacer pacer(kPeriod, true);
    // A 59 Hz mode on a display that really refreshes at 59.94 Hz.
    const double last = DrawApart(pacer, 0.0, 59.0 / 59.94, 120);
    EXPECT_TRUE(pacer.swapWaits());
    EXPECT_LT(pacer.EarliestDraw(), last + kPeriod * 59.0 / 59.94);
}

TEST(FramePacerTest, ASwapThatDoesNotWaitAfterAllIsFoundOut) {
    glissade::FramePacer pacer(kPeriod, true);
    const double last = DrawApart(pacer, 0.0, 0.9, 40);
    EXPECT_FALSE(pacer.swapWaits());
    EXPECT_DOUBLE_EQ(pacer.EarliestDraw(), last + kPeriod);
}

TEST(FramePacerTest, TheGapOverARestIsNotTakenForTheFrameRate) {
    glissade::FramePacer pacer(kPeriod, true);
    double last = DrawApart(pacer, 0.0, 0.9, 20);
    pacer.Skipped();
    // Ten seconds of rest would lift the mean far above a refresh if it counted.
    last = DrawApart(pacer, last + 10.0, 0.9, 12);
    EXPECT_FALSE(pacer.swapWaits());
    EXPECT_DOUBLE_EQ(pacer.EarliestDraw(), last + kPeriod);
}

}  // namespace

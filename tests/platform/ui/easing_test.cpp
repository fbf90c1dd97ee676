/*
 * Pins the easing curves by their end points, by known values in between and by the shape of the
 * quadratic one. Tweens rely on the ends being exact and on time outside 0..1 being clamped, so
 * that a late frame can't carry an element past its target.
 */
#include "platform/ui/easing.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease ease : {Ease::standard, Ease::linear, Ease::quadOut, Ease::bounceOut}) {
        EXPECT_FLOAT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Easing, MatchesThePennerEquationsAtKnownPoints) {
    struct Point {
        Ease ease;
        float t;
        float value;
    };
    // Worked values: quadOut is 1 - (1 - t)^2, so t = 0.25 gives 1 - 0.5625 = 0.4375. The standard
    // curve is 2t^2 in its first half, 0.125 at t = 0.25, and mirrors that in the second. The
    // bounce's 0.75, 0.9375 and 0.984375 are the low points between landings.
    const Point points[] = {
        {Ease::quadOut, 0.5f, 0.75f},
        {Ease::quadOut, 0.25f, 0.4375f},
        {Ease::standard, 0.25f, 0.125f},
        {Ease::standard, 0.5f, 0.5f},
        {Ease::standard, 0.75f, 0.875f},
        // The bounce's first landing is at t = 1 / 2.75, then it rises to 0.75 and lands again.
        {Ease::bounceOut, 1.0f / 2.75f, 1.0f},
        {Ease::bounceOut, 1.5f / 2.75f, 0.75f},
        {Ease::bounceOut, 2.0f / 2.75f, 1.0f},
        {Ease::bounceOut, 2.25f / 2.75f, 0.9375f},
        {Ease::bounceOut, 2.625f / 2.75f, 0.984375f},
        {Ease::bounceOut, 0.2f, 7.5625f * 0.04f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(engine::Evaluate(p.ease, p.t), p.value, 1e-5f)
            << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Easing, QuadraticEaseOutNeverOvershootsOrTurnsBack) {
    // The loop starts at t = 0.01 and compares it with the value at t = 0, which is 0.
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        const float value = engine::Evaluate(Ease::quadOut, static_cast<float>(i) / 100.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 1.0f);
        previous = value;
    }
}

}  // namespace

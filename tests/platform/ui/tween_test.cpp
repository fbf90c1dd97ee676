/*
 * Moves one panel with timed tweens while the test driver steps the frames, and reads its anchored
 * position between them. A tween runs as a behaviour on the panel's own object, so its progress
 * depends on frames and their lengths. The cases cover arrival, easing, replacement and zero
 * duration.
 */
#include "platform/ui/tween.h"

#include "platform/core/game_object.h"
#include "platform/core/host_fixture.h"
#include "platform/host/host.h"
#include "platform/ui/ui_builder.h"

namespace {

class TweenTest : public HostTest {
protected:
    engine::RectTransform& panel =
        *engine::CreateUiElement("Panel", engine::CreateCanvas("Canvas"), {})
             .GetComponent<engine::RectTransform>();
};

TEST_F(TweenTest, ArrivesExactlyAtTheTargetWhenItsTimeIsUp) {
    engine::TweenAnchoredPosition(panel, {0.0f, 606.0f}, 0.3f);
    driver.RunFor(0.15f, 0.05f);
    EXPECT_GT(panel.anchoredPosition.y, 0.0f);
    EXPECT_LT(panel.anchoredPosition.y, 606.0f);
    driver.RunFor(0.25f, 0.05f);
    // Compared without a tolerance: the last step has to land on the target itself, however far
    // the frame overshoots 0.3 s.
    EXPECT_EQ(panel.anchoredPosition, engine::vec2(0.0f, 606.0f));
}

TEST_F(TweenTest, FollowsItsEasingCurve) {
    panel.anchoredPosition = {0.0f, 0.0f};
    engine::TweenAnchoredPosition(panel, {100.0f, 0.0f}, 1.0f, engine::Ease::quadOut);
    // The first frame starts the tween's behaviour; it moves from the next one on.
    driver.Frame(0.0f);
    // Half of the one second has passed, and quadOut(0.5) = 0.75 puts the panel at 75 of 100.
    driver.Frame(0.5f);
    EXPECT_NEAR(panel.anchoredPosition.x, 75.0f, 1e-3f);
}

TEST_F(TweenTest, ASecondTweenTakesOverFromWhereThePanelIs) {
    engine::TweenAnchoredPosition(panel, {100.0f, 0.0f}, 1.0f, engine::Ease::linear);
    driver.Frame(0.0f);
    driver.Frame(0.5f);
    engine::TweenAnchoredPosition(panel, {0.0f, 0.0f}, 0.5f, engine::Ease::linear);
    // The panel stood at 50 when the second tween began, so half of its 0.5 s leaves 25. No
    // zero-length frame comes first: the running behaviour takes the new target and moves in the
    // very next frame.
    driver.Frame(0.25f);
    EXPECT_NEAR(panel.anchoredPosition.x, 25.0f, 1e-3f);
    driver.RunFor(1.0f, 0.05f);
    EXPECT_EQ(panel.anchoredPosition, engine::vec2(0.0f));
    EXPECT_EQ(panel.gameObject().GetComponents<engine::AnchoredPositionTween>().size(), 1u);
}

TEST_F(TweenTest, ANonPositiveDurationMovesAtOnce) {
    engine::TweenAnchoredPosition(panel, {5.0f, 6.0f}, 0.0f);
    EXPECT_EQ(panel.anchoredPosition, engine::vec2(5.0f, 6.0f));
}

}  // namespace

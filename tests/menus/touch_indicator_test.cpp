/*
 * Drives the touch indicator with a simulated mouse button and checks its fade, its position, its
 * click mark and its survival across scene loads. The constructor builds scene 0 and runs one
 * frame, so a test begins with a live indicator. Press and Release change the input and then run a
 * frame, so their effect can be read as soon as they return. The timed checks count from those
 * frames.
 */
#include <gtest/gtest.h>

#include "menus/finger_follow_particles.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "scenes/touch_indicator_ui.h"

namespace glissade::testing {
namespace {

// Scene 0 builds the indicator, scene 1 is any other scene.
class TouchIndicatorTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    TouchIndicatorTest() : driver_(host_) {
        // The pointer positions used in these tests lie within this size.
        engine::SetScreenSize({540, 960});
        host_.scenes().Register(0, "Menu", BuildTouchIndicator);
        host_.scenes().Register(1, "Other", [] {});
        host_.LoadSceneNow(0);
        driver_.Frame(kFrame);
    }

    // Looks the instance up afresh on each call and dereferences it unchecked, so scene 0 must
    // have been built first.
    FingerFollowParticles& Indicator() { return *FingerFollowParticles::instance->get(); }
    float Alpha() { return Indicator().finger->color.a; }
    bool ClickShown() { return Indicator().click->activeSelf(); }
    engine::vec2 IndicatorCentre() {
        return engine::ScreenRectOf(*Indicator().GetComponent<engine::RectTransform>()).centre();
    }
    void Press(engine::vec2 at) {
        driver_.input().SetMousePosition(at);
        driver_.input().PressMouseButton(0);
        driver_.Frame(kFrame);
    }
    void Release() {
        driver_.input().ReleaseMouseButton(0);
        driver_.Frame(kFrame);
    }
    int CountIndicators() {
        int count = 0;
        for (const auto& object : host_.objects()) {
            // An object marked for destruction stays in the host's list until the frame ends, so
            // it is left out of the count.
            if (!object->destroying() && object->GetComponent<FingerFollowParticles>()) ++count;
        }
        return count;
    }

    engine::Host host_;
    engine::HeadlessDriver driver_;
};

TEST_F(TouchIndicatorTest, ItStartsInvisibleWithTheClickMarkHidden) {
    EXPECT_NEAR(Alpha(), 0.0f, 1e-6f);
    EXPECT_FALSE(ClickShown());
}

TEST_F(TouchIndicatorTest, AQuickTapFlashesTheClickMarkAndFadesInAndStraightOut) {
    Press({100.0f, 200.0f});
    EXPECT_TRUE(ClickShown());
    // One 0.02 s frame of fading in already brings the alpha to a quarter.
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
    Release();
    const float afterRelease = Alpha();
    driver_.Frame(kFrame);
    EXPECT_LT(Alpha(), afterRelease);
    // The release frame, the frame after it and 17 more make 19 frames, or about 0.38 s since the
    // press frame: the mark still shows. Two more frames reach 0.42 s and it must be gone, which
    // puts the end of the flash near 0.4 s.
    driver_.RunFor(0.34f, kFrame);
    EXPECT_TRUE(ClickShown());
    driver_.RunFor(0.04f, kFrame);
    EXPECT_FALSE(ClickShown());
    driver_.RunFor(10.0f, kFrame);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-6f);
}

TEST_F(TouchIndicatorTest, AHeldTouchFadesFullyInAndTheIndicatorFollowsTheDrag) {
    Press({100.0f, 200.0f});
    EXPECT_NEAR(IndicatorCentre().x, 100.0f, 1e-3f);
    EXPECT_NEAR(IndicatorCentre().y, 200.0f, 1e-3f);
    driver_.input().SetMousePosition({300.0f, 650.0f});
    driver_.RunFor(2.0f, kFrame);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-6f);
    EXPECT_NEAR(IndicatorCentre().x, 300.0f, 1e-3f);
    EXPECT_NEAR(IndicatorCentre().y, 650.0f, 1e-3f);
    // Lifted: it stays where the finger was while it fades out.
    driver_.input().SetMousePosition({500.0f, 50.0f});
    Release();
    driver_.Frames(5, kFrame);
    EXPECT_NEAR(IndicatorCentre().x, 300.0f, 1e-3f);
    EXPECT_LT(Alpha(), 1.0f);
}

// A fade out takes far longer to run down than a fade in takes to arrive: the older fade
// must not take the colour back once the newer has finished.
TEST_F(TouchIndicatorTest, ATouchDuringAFadeOutKeepsTheIndicatorShown) {
    Press({100.0f, 200.0f});
    driver_.RunFor(2.0f, kFrame);
    Release();
    driver_.Frames(3, kFrame);
    Press({100.0f, 200.0f});
    // Ten seconds is the time the quick tap test gives a fade out to reach zero, so the older fade
    // has had time to run down as well.
    driver_.RunFor(10.0f, kFrame);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-6f);
}

TEST_F(TouchIndicatorTest, ASecondTapWithinTheFlashKeepsTheMarkForItsOwnFullFlash) {
    Press({100.0f, 200.0f});
    Release();
    driver_.RunFor(0.3f, kFrame);
    Press({100.0f, 200.0f});
    Release();
    // This ends about 0.56 s after the first press frame but only 0.22 s after the second. The
    // first flash would be over by now, so the mark shows only if the second tap renewed it. A
    // further 0.2 s brings the second to 0.42 s.
    driver_.RunFor(0.2f, kFrame);
    EXPECT_TRUE(ClickShown());
    driver_.RunFor(0.2f, kFrame);
    EXPECT_FALSE(ClickShown());
}

TEST_F(TouchIndicatorTest, ExactlyOneIndicatorLivesAcrossSceneLoadsAndMenuVisits) {
    FingerFollowParticles* first = &Indicator();
    // Going back to scene 0 runs its builder again while the first indicator is still alive. The
    // count must stay at one and the survivor must be the original object, not a replacement.
    for (int scene : {1, 0, 1, 0}) {
        host_.LoadSceneNow(scene);
        driver_.Frame(kFrame);
        EXPECT_EQ(CountIndicators(), 1);
        EXPECT_EQ(&Indicator(), first);
    }
    EXPECT_EQ(engine::FindObject("TouchCanvas"), &first->transform().root().gameObject());
    Press({50.0f, 60.0f});
    EXPECT_TRUE(ClickShown());
}

}  // namespace
}  // namespace glissade::testing

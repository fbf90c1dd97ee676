/*
 * Lets a MenuTransitions component slide its panels between the main and the cosmetics screen and
 * compares their positions at chosen moments. The fixture builds the panels, hands them to the
 * component and runs one frame; a test then calls TransitionSkins or TransitionMenu and moves time
 * on with the driver. Time passes only in these steps of kFrame, so the checks do not depend on
 * how fast the machine is. ExpectMainScreen and ExpectCosmeticsScreen hold the resting places of
 * the two screens.
 */
#include "menus/menu_transitions.h"

#include <gtest/gtest.h>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/ui/ui_builder.h"

namespace glissade {
namespace {

using engine::vec2;

constexpr float kFrame = 0.01f;

// Seven panels at their main-screen places and the switcher, started.
class MenuTransitionsTest : public ::testing::Test {
protected:
    MenuTransitionsTest() {
        engine::GameObject& canvas = engine::CreateCanvas("Canvas");
        auto panel = [&](const char* name, vec2 at) {
            auto& rect =
                *engine::CreateUiElement(name, canvas, {}).GetComponent<engine::RectTransform>();
            rect.anchoredPosition = at;
            return &rect;
        };
        switcher_ = &engine::CreateObject("MenuTransitions").AddComponent<MenuTransitions>();
        // Put off its place on purpose: the component itself has to bring it to {0, -33}, which
        // the first test checks. The other panels already stand where the main screen wants them.
        switcher_->mainButtons = panel("MainButtons", {5, 5});
        switcher_->colorPalette = panel("ColorPalette", {-1600, -200});
        switcher_->trails = panel("Trails", {1600, -200});
        switcher_->tabs = panel("Tabs", {0, 80});
        switcher_->backButton = panel("BackButton", {195, 250});
        switcher_->coinWallet = panel("CoinWallet", {16, -8});
        switcher_->vibrateToggle = panel("VibrateToggle", {-200, 16});
        // Runs after the pointers are set, so the component has its panels when its first frame
        // comes.
        driver_.Frame(kFrame);
    }

    // Holds copies of the positions, so a snapshot stays as it was while the panels move on.
    struct Panels {
        vec2 mainButtons, colorPalette, trails, tabs, backButton, coinWallet, vibrateToggle;
    };
    Panels Positions() const {
        return {
            switcher_->mainButtons->anchoredPosition,  switcher_->colorPalette->anchoredPosition,
            switcher_->trails->anchoredPosition,       switcher_->tabs->anchoredPosition,
            switcher_->backButton->anchoredPosition,   switcher_->coinWallet->anchoredPosition,
            switcher_->vibrateToggle->anchoredPosition};
    }
    static void ExpectNear(vec2 actual, vec2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }
    static void ExpectCosmeticsScreen(const Panels& p) {
        ExpectNear(p.mainButtons, {0, 606}, "main buttons");
        ExpectNear(p.colorPalette, {0, -200}, "colour palette");
        ExpectNear(p.trails, {0, -200}, "trails");
        ExpectNear(p.tabs, {0, -134}, "tabs");
        ExpectNear(p.backButton, {195, -20}, "back button");
        ExpectNear(p.coinWallet, {40, -8}, "coin wallet");
        ExpectNear(p.vibrateToggle, {16, 16}, "vibrate toggle");
    }
    static void ExpectMainScreen(const Panels& p) {
        ExpectNear(p.mainButtons, {0, -33}, "main buttons");
        ExpectNear(p.colorPalette, {-1600, -200}, "colour palette");
        ExpectNear(p.trails, {1600, -200}, "trails");
        ExpectNear(p.tabs, {0, 80}, "tabs");
        ExpectNear(p.backButton, {195, 250}, "back button");
        ExpectNear(p.coinWallet, {16, -8}, "coin wallet");
        ExpectNear(p.vibrateToggle, {-200, 16}, "vibrate toggle");
    }

    // Must stay above driver_, which is built from it; members are built in this order and
    // destroyed in reverse.
    engine::Host host_;
    engine::HeadlessDriver driver_{host_};
    MenuTransitions* switcher_ = nullptr;
};

TEST_F(MenuTransitionsTest, TheMainButtonsStartInPlace) {
    ExpectNear(Positions().mainButtons, {0, -33}, "main buttons");
}

TEST_F(MenuTransitionsTest, TheCosmeticsScreenSlidesInWithTheBackButtonLast) {
    switcher_->TransitionSkins();
    driver_.RunFor(0.3f, kFrame);
    ExpectNear(Positions().mainButtons, {0, 606}, "main buttons gone within 0.3 s");
    // Compared exactly, without the tolerance of ExpectNear, because the button must not have
    // moved at all yet.
    EXPECT_EQ(Positions().backButton, vec2(195, 250)) << "the back button waits 0.3 s";
    driver_.RunFor(0.2f, kFrame);
    const Panels moving = Positions();
    ExpectNear(moving.colorPalette, {0, -200}, "colour palette after 0.4 s");
    ExpectNear(moving.tabs, {0, -134}, "tabs after 0.4 s");
    ExpectNear(moving.vibrateToggle, {16, 16}, "vibrate toggle after 0.5 s");
    EXPECT_GT(moving.backButton.y, -20.0f) << "still bouncing in";
    // Brings the time to 1.29 s, just before the back button lands at about 1.3 s: a wait of 0.3 s
    // and a bounce of about 1 s. The 0.02 s after it step past the landing.
    driver_.RunFor(0.79f, kFrame);
    EXPECT_GT(Positions().backButton.y, -20.0f + 0.001f);
    driver_.RunFor(0.02f, kFrame);
    ExpectCosmeticsScreen(Positions());
}

TEST_F(MenuTransitionsTest, BackBringsTheMainButtonsInWithABounceAfterThePause) {
    switcher_->TransitionSkins();
    // Longer than the 1.3 s the slide takes, so going back starts from a screen at rest.
    driver_.RunFor(1.5f, kFrame);
    switcher_->TransitionMenu();
    driver_.RunFor(0.29f, kFrame);
    // 0.29 s in, the pause is not over and the buttons have not moved; at 0.5 s they must be on
    // their way down.
    EXPECT_EQ(Positions().mainButtons, vec2(0, 606));
    driver_.RunFor(0.01f + 0.2f, kFrame);
    const float early = Positions().mainButtons.y;
    EXPECT_LT(early, 606.0f);
    // The bounce overshoots nothing but dips back: somewhere on the way it moves up again.
    float lowest = early;
    bool roseAgain = false;
    // 80 frames are 0.8 s, which takes the time from 0.5 s to 1.3 s after the call and so covers
    // the rest of the movement.
    for (int i = 0; i < 80; ++i) {
        driver_.Frame(kFrame);
        const float y = Positions().mainButtons.y;
        // Compared with the lowest point before this frame updates it. The margin of 1 keeps tiny
        // wobbles from counting as a bounce.
        roseAgain = roseAgain || y > lowest + 1.0f;
        lowest = std::min(lowest, y);
    }
    EXPECT_TRUE(roseAgain);
    driver_.RunFor(0.2f, kFrame);
    ExpectMainScreen(Positions());
}

TEST_F(MenuTransitionsTest, ASecondTransitionTakesOverAndStrandsNoPanel) {
    // The moments fall within the back button's wait of 0.3 s, shortly after it and in the middle
    // of its bounce.
    const float switchAfter[] = {0.1f, 0.35f, 0.8f};
    for (float after : switchAfter) {
        switcher_->TransitionSkins();
        driver_.RunFor(after, kFrame);
        switcher_->TransitionMenu();
        // Long enough for leftovers of the interrupted transition to finish too; one that was
        // still running would pull a panel away from its place.
        driver_.RunFor(2.0f, kFrame);
        ExpectMainScreen(Positions());
        // Asks for the main screen while already on it, then interrupts that with the switch to
        // the cosmetics screen.
        switcher_->TransitionMenu();
        driver_.RunFor(after, kFrame);
        switcher_->TransitionSkins();
        driver_.RunFor(2.0f, kFrame);
        ExpectCosmeticsScreen(Positions());
        // Returns to the main screen so that the next round starts from the same state.
        switcher_->TransitionMenu();
        driver_.RunFor(2.0f, kFrame);
    }
}

}  // namespace
}  // namespace glissade

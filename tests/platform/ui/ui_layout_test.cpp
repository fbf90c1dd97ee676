/*
 * Checks the screen rectangles that the layout works out from anchors, pivots, offsets and canvas
 * scale. The tests use a screen twice the canvas's reference size, so canvas units and pixels
 * can't be confused: each expected number is a unit value times two.
 */
#include "platform/ui/ui_layout.h"

#include "platform/core/host_fixture.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_builder.h"

namespace {

class UiLayoutTest : public HostTest {
protected:
    // The canvas member is made before this body sets the size, so the scale has to follow the
    // current screen, not the one at creation.
    UiLayoutTest() { engine::SetScreenSize({1080, 1920}); }
    // The screen size is not part of the fixture, so it is put back for tests that run later in
    // the same process.
    ~UiLayoutTest() override { engine::SetScreenSize({540, 960}); }

    engine::GameObject& canvas = engine::CreateCanvas("Canvas");

    static engine::ScreenRect RectOf(engine::GameObject& object) {
        return engine::ScreenRectOf(*object.GetComponent<engine::RectTransform>());
    }
};

void ExpectRect(engine::ScreenRect rect, engine::vec2 min, engine::vec2 max) {
    EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
    EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
    EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
    EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

TEST_F(UiLayoutTest, CanvasUnitsScaleToTheScreen) {
    // 540 x 960 canvas units on a 1080 x 1920 screen: two pixels per unit.
    auto& centred = engine::CreateUiElement("Centred", canvas,
                                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}});
    ExpectRect(RectOf(centred), {540 + 20 - 100, 960 - 40 - 50}, {540 + 20 + 100, 960 - 40 + 50});
}

TEST_F(UiLayoutTest, AnchorsAndPivotPlaceAnElementInItsParent) {
    auto& corner =
        engine::CreateUiElement("TopRight", canvas, {{1, 1}, {1, 1}, {-60, -60}, {76, 76}});
    ExpectRect(RectOf(corner), {1080 - 120 - 76, 1920 - 120 - 76},
               {1080 - 120 + 76, 1920 - 120 + 76});

    // Stretched across the width with a size of -20, the strip is 540 - 20 = 520 units or 1040
    // pixels wide, which leaves 20 pixels on either side. Its pivot at the bottom puts y from 0 to
    // 80.
    auto& stretched =
        engine::CreateUiElement("Strip", canvas, {{0, 0}, {1, 0}, {0, 0}, {-20, 40}, {0.5f, 0}});
    ExpectRect(RectOf(stretched), {20, 0}, {1060, 80});

    // Anchored to the strip's left edge at x = 20: 5 units add 10 pixels, and 30 units of width
    // end at 90.
    auto& child =
        engine::CreateUiElement("Child", stretched, {{0, 0}, {0, 1}, {5, 0}, {30, 0}, {0, 0.5f}});
    ExpectRect(RectOf(child), {30, 0}, {90, 80});
}

TEST_F(UiLayoutTest, AWideScreenKeepsTheWholeCanvasInView) {
    engine::SetScreenSize({1920, 1080});
    // The smaller ratio wins: 1080 / 960 = 1.125 against 1920 / 540, about 3.56, which would cut
    // off the canvas's height.
    EXPECT_NEAR(engine::CanvasScale(*canvas.GetComponent<engine::Canvas>()), 1080.0f / 960.0f,
                1e-5f);
}

TEST_F(UiLayoutTest, AnElementOutsideAnyCanvasHasNoRectangle) {
    auto& loose = engine::CreateObject("Loose");
    loose.AddComponent<engine::RectTransform>();
    EXPECT_EQ(RectOf(loose).size(), engine::vec2(0.0f));
}

}  // namespace

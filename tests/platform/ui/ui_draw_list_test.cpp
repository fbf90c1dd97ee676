/*
 * Builds the UI draw list from small object trees and checks where elements are drawn and in what
 * order. Placement is compared with the layout code, which works out the same rectangle
 * separately, so the two must change together. Order is read from the names of the panels, as only
 * objects with something to draw enter the list.
 */
#include "platform/ui/ui_draw_list.h"

#include "platform/core/host_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace {

using engine::GameObject;

class UiDrawListTest : public HostTest {
protected:
    static GameObject& Panel(std::string name, GameObject& parent,
                             const engine::UiPlacement& placement) {
        GameObject& panel = engine::CreateUiElement(std::move(name), parent, placement);
        // Without an Image the element would have nothing to draw and would not appear in the
        // list.
        panel.AddComponent<engine::Image>("panel", engine::Color{1.0f});
        return panel;
    }

    static std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const engine::UiDrawItem& item : engine::BuildUiDrawList(nullptr))
            names.push_back(item.object->name());
        return names;
    }

    static engine::ScreenRect DrawnRect(const GameObject& object) {
        for (const engine::UiDrawItem& item : engine::BuildUiDrawList(nullptr)) {
            if (item.object == &object) return item.rect;
        }
        // A fatal assertion can't be used in a function that returns a value, so this records the
        // failure and the test goes on with an empty rectangle.
        ADD_FAILURE() << object.name() << " is not drawn";
        return {};
    }
};

void ExpectSameRect(engine::ScreenRect drawn, engine::ScreenRect laidOut) {
    // Exact comparison is deliberate: both paths are expected to give the very same floats, not
    // merely close ones.
    EXPECT_EQ(drawn.min, laidOut.min);
    EXPECT_EQ(drawn.max, laidOut.max);
}

// The draw list places each element as it walks down; it must land where the layout says, also
// below a parent without a rect transform, a scaled parent and a canvas inside a canvas.
TEST_F(UiDrawListTest, ElementsAreDrawnWhereTheLayoutPlacesThem) {
    GameObject& canvas = engine::CreateCanvas("Canvas");
    GameObject& strip = Panel("Strip", canvas, {{0, 0}, {1, 0}, {0, 0}, {-20, 40}, {0.5f, 0}});
    strip.transform().setLocalScale({1.5f, 0.5f, 1.0f});
    GameObject& button = Panel("Button", strip, {{0, 0}, {0, 1}, {5, 0}, {30, 0}, {0, 0.5f}});
    GameObject& group = engine::CreateObject("Group", &canvas.transform());
    GameObject& loose = Panel("Loose", group, {{1, 1}, {1, 1}, {-60, -60}, {76, 76}});
    // The inner canvas is made as a root and then moved below the button. Its own reference size
    // of 270 x 480 is half the usual 540 x 960 each way, so a walk that kept using the outer
    // canvas's units would misplace Deep.
    GameObject& inner = engine::CreateCanvas("Inner");
    inner.transform().SetParent(&button.transform(), false);
    inner.GetComponent<engine::Canvas>()->referenceSize = {270.0f, 480.0f};
    GameObject& deep = Panel("Deep", inner, {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}});

    for (GameObject* element : {&strip, &button, &loose, &deep}) {
        SCOPED_TRACE(element->name());
        ExpectSameRect(DrawnRect(*element),
                       engine::ScreenRectOf(*element->GetComponent<engine::RectTransform>()));
    }
}

// Canvases are found as they come and go; they draw by sorting order, then in the order their
// objects were made, however late the canvas itself was added.
TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderThenByWhenTheirObjectsWereMade) {
    // First is made before the other two objects but gets its canvas after them, so sorting by the
    // age of the canvas would put InFirst behind InSecond. Top has sorting order 5 and is drawn
    // last although it was made second.
    GameObject& first = engine::CreateObject("First");
    GameObject& top = engine::CreateCanvas("Top", 5);
    Panel("OnTop", top, engine::FillParent());
    GameObject& second = engine::CreateCanvas("Second");
    Panel("InSecond", second, engine::FillParent());
    first.AddComponent<engine::RectTransform>();
    first.AddComponent<engine::Canvas>();
    Panel("InFirst", first, engine::FillParent());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"InFirst", "InSecond", "OnTop"}));

    second.SetActive(false);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"InFirst", "OnTop"}));
    second.SetActive(true);
    // A destroyed object must leave the list at once, before the next frame, and the list must
    // stay the same after that frame has run.
    host.Destroy(first);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"InSecond", "OnTop"}));
    driver.Frame();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"InSecond", "OnTop"}));
}

}  // namespace

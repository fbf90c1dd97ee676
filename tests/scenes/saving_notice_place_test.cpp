// Where the lasting "cannot save" notice stands on the game's screens.
#include <gtest/gtest.h>

#include <string>

#include "common/scene_ids.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layout.h"
#include "scene_flow_fixture.h"
#include "scenes/shared_store_notice_ui.h"

namespace glissade::testing {
namespace {

class SavingNoticePlaceTest : public SceneFlowTest {
protected:
    // The size is set by a free function and not through the host, so the destructor puts 540 by
    // 960 back, even after a failed check.
    ~SavingNoticePlaceTest() override { engine::SetScreenSize({540, 960}); }
};

// Strict comparisons let rectangles that only share an edge pass: with x from 0 to 10 and from 10
// to 20, 10 < 10 is false.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The notice takes no clicks, but a button it stands over could not be seen.
TEST_F(SavingNoticePlaceTest, TheNoticeStandsOverNoButtonOfTheMenuALevelOrTheEditor) {
    Open(0);
    AddSavingNotice();
    // This reference is taken once and used after each later Open, so the test relies on the
    // notice outliving scene loads.
    engine::GameObject& notice =
        Find("SavingNoticeCanvas").transform().Find("SavingNotice")->gameObject();
    notice.SetActive(true);
    // Sizes are in device pixels, rounded: 412 x 2.625 = 1081.5 gives 1082.
    const struct {
        const char* screen;
        glm::ivec2 pixels;
    } screens[] = {{"540x960", {540, 960}},
                   {"390x844 at 3", {1170, 2532}},
                   {"412x915 at 2.625", {1082, 2402}}};
    for (const auto& s : screens) {
        engine::SetScreenSize(s.pixels);
        for (const int scene : {0, 4, kLevelEditorScene}) {
            Open(scene);
            // Fifty frames let the scene settle before any rectangle is read.
            driver_.RunFor(1.0f, kFrame);
            const engine::ScreenRect placed =
                engine::ScreenRectOf(*notice.GetComponent<engine::RectTransform>());
            for (const auto& object : host_.objects()) {
                if (!object->activeInHierarchy() || !object->GetComponent<engine::Button>())
                    continue;
                const auto* rect = object->GetComponent<engine::RectTransform>();
                // A button without a RectTransform has no place to compare and passes.
                EXPECT_FALSE(rect && Overlap(placed, engine::ScreenRectOf(*rect)))
                    << s.screen << ", scene " << scene << ": " << object->name();
            }
        }
    }
}

}  // namespace
}  // namespace glissade::testing

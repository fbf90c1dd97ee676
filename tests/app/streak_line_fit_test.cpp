// The Community session line, measured with the font the window draws it in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/backends/gl/font_face.h"
#include "platform/backends/gl/text_layout.h"
#include "platform/backends/gl/ui_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_draw_list.h"
#include "scenes/scene_flow_fixture.h"

namespace glissade::testing {
namespace {

// The Community level's scene in the game's table.
constexpr int kCommunityScene = 3;

class StreakLineFitTest : public SceneFlowTest {
protected:
    ~StreakLineFitTest() override { engine::SetScreenSize({540, 960}); }

    // The session line's label as the UI draws it.
    static engine::UiDrawItem StreakItem() {
        for (const engine::UiDrawItem& item : engine::BuildUiDrawList(nullptr)) {
            if (item.text && item.object && item.object->name() == "StreakLabel") return item;
        }
        throw std::runtime_error("no streak line drawn");
    }

    // The pen's advance over the whole text at this size: what one line of it needs.
    float LineWidth(const std::string& text, int pixels) {
        const std::u32string codepoints = engine::DecodeUtf8(text);
        float width = 0.0f;
        for (std::size_t i = 0; i < codepoints.size(); ++i) {
            width += font_.Render(codepoints[i], pixels).advance;
            if (i > 0) width += font_.Kerning(codepoints[i - 1], codepoints[i], pixels);
        }
        return width;
    }

    engine::FontFace font_{engine::UiRenderer::kFontFile};
};

// Phones measured in points times their pixel ratio, upright and on their side.
TEST_F(StreakLineFitTest, TheSessionLineStaysOnOneLineAtTenAndAHundred) {
    ASSERT_TRUE(font_.usable());
    const struct {
        const char* screen;
        glm::ivec2 pixels;
    } screens[] = {
        {"540x960", {540, 960}},
        {"390x844 at 3", {1170, 2532}},
        {"412x915 at 2.625", {1082, 2402}},
        {"844x390 at 3", {2532, 1170}},
    };
    host_.prefs().SetString("RandomSeed", OneSwipeLevels()[0].code);
    for (const auto& s : screens) {
        for (const int count : {10, 100}) {
            SCOPED_TRACE(std::string(s.screen) + ", counters at " + std::to_string(count));
            engine::SetScreenSize(s.pixels);
            host_.prefs().SetInt("CurrentResets", count);
            host_.prefs().SetInt("CurrentStreak", count);
            host_.prefs().SetInt("HighestStreak", count);
            Open(kCommunityScene);
            const engine::UiDrawItem item = StreakItem();
            ASSERT_NE(item.text->text.find(std::to_string(count)), std::string::npos);
            const int pixels = static_cast<int>(std::lround(item.fontPixels));
            EXPECT_LE(LineWidth(item.text->text, pixels), item.rect.max.x - item.rect.min.x);
        }
    }
}

}  // namespace
}  // namespace glissade::testing

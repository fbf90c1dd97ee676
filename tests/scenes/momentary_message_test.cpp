// Momentary messages show where the player looks and go with the screen they were shown on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layout.h"
#include "scene_flow_fixture.h"
#include "scenes/menu_notice_ui.h"

namespace glissade::testing {
namespace {

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class MomentaryMessageTest : public SceneFlowTest {
protected:
    ~MomentaryMessageTest() override { engine::SetScreenSize({540, 960}); }

    engine::ScreenRect RectOf(const char* name) {
        return engine::ScreenRectOf(*Find(name).GetComponent<engine::RectTransform>());
    }
    bool Shown(const char* name) { return engine::FindObject(name) != nullptr; }

    // A press by the pointer at the middle of what the player sees as the button.
    void Press(const char* name) {
        driver_.Drag(RectOf(name).centre(), {0.0f, 0.0f});
        driver_.Frames(2, kFrame);
    }

    // Every button on screen but the one named that the rectangle overlaps.
    std::vector<std::string> OtherButtonsUnder(const engine::ScreenRect& rect,
                                               const char* pressed) {
        std::vector<std::string> under;
        for (const auto& object : host_.objects()) {
            if (object->destroying() || !object->activeInHierarchy() ||
                !object->GetComponent<engine::Button>() || object->name() == pressed) {
                continue;
            }
            const auto* placed = object->GetComponent<engine::RectTransform>();
            if (placed && Overlap(rect, engine::ScreenRectOf(*placed)))
                under.push_back(object->name());
        }
        return under;
    }

    const std::vector<BuiltinLevelEntry> levels = OneSwipeLevels();
};

// Community in the menu, Next level after a win and Skip in a level, each pressed with no
// shared level ready: the message is on the button pressed, on screen, and hides no other
// button, on a phone-shaped window, a small one and a wide one.
TEST_F(MomentaryMessageTest, NoSharedLevelShowsOnTheButtonPressedAndCoversNoOther) {
    enum class Where { community, nextLevel, skip };
    const struct {
        Where where;
        const char* button;
    } places[] = {{Where::community, "UserLevelButton"},
                  {Where::nextLevel, "NextLevelButton"},
                  {Where::skip, "SkipButton"}};
    for (const glm::ivec2 size :
         {glm::ivec2{540, 960}, glm::ivec2{432, 768}, glm::ivec2{1280, 720}}) {
        engine::SetScreenSize(size);
        for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " " << place.button);
            host_.prefs().DeleteAll();
            if (place.where == Where::community) {
                Open(0);
            } else {
                host_.prefs().SetString("RandomSeed", levels[0].code);
                Open(3);
            }
            if (place.where == Where::nextLevel) {
                ASSERT_TRUE(WinLevel());
            }
            if (place.where == Where::skip) {
                ASSERT_TRUE(
                    driver_.RunUntil([this] { return Shown("SkipButton"); }, 63.0f, kFrame));
            }
            const engine::ScreenRect button = RectOf(place.button);
            Press(place.button);
            ASSERT_TRUE(Shown("NoSharedLevelMessage")) << "no message";
            EXPECT_EQ(Text("NoSharedLevelMessage/Text"), "No shared level yet");
            const engine::ScreenRect message = RectOf("NoSharedLevelMessage");
            EXPECT_TRUE(message.Contains(button.centre())) << "the message is away from the button";
            EXPECT_GE(message.min.x, 0.0f);
            EXPECT_GE(message.min.y, 0.0f);
            EXPECT_LE(message.max.x, static_cast<float>(size.x));
            EXPECT_LE(message.max.y, static_cast<float>(size.y));
            EXPECT_EQ(OtherButtonsUnder(message, place.button), std::vector<std::string>{});
        }
    }
}

// Opening the shop while a message shows on the menu takes the message with the menu's
// screen; it is not back when the player returns before its time would have run out.
TEST_F(MomentaryMessageTest, AMessageOnTheMenuGoesWhenTheShopOpensAndStaysGone) {
    const struct {
        const char* message;
        bool fromCommunity;
    } cases[] = {{"NoSharedLevelMessage", true}, {"MenuNotice", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (!c.fromCommunity) NoticeOnNextMenu("This link's level cannot be played");
        Open(0);
        if (c.fromCommunity) Press("UserLevelButton");
        ASSERT_TRUE(Shown(c.message));
        EXPECT_EQ(OtherButtonsUnder(RectOf(c.message), "UserLevelButton"),
                  std::vector<std::string>{});
        Press("ShopButton");
        driver_.RunFor(0.6f, kFrame);
        EXPECT_FALSE(Shown(c.message)) << "the message is over the shop";
        Press("BackButton");
        driver_.RunFor(0.6f, kFrame);
        ASSERT_TRUE(Shown("ShopButton")) << "not back on the menu";
        EXPECT_FALSE(Shown(c.message)) << "the message came back with the menu";
    }
}

// The notice waits for one menu only: the next menu opened shows none.
TEST_F(MomentaryMessageTest, TheMenuNoticeShowsOnceForAFewSeconds) {
    NoticeOnNextMenu("This link's level cannot be played");
    Open(0);
    ASSERT_TRUE(Shown("MenuNotice"));
    EXPECT_EQ(Text("MenuNotice/Text"), "This link's level cannot be played");
    driver_.RunFor(4.5f, kFrame);
    EXPECT_TRUE(Shown("MenuNotice")) << "gone before it could be read";
    driver_.RunFor(1.0f, kFrame);
    EXPECT_FALSE(Shown("MenuNotice"));
    Open(0);
    EXPECT_FALSE(Shown("MenuNotice"));
}

}  // namespace
}  // namespace glissade::testing

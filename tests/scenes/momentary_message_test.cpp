// Momentary messages show where the player looks and go with the screen they were shown on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_layout.h"
#include "scene_flow_fixture.h"
#include "scenes/menu_notice_ui.h"

namespace glissade::testing {
namespace {

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Within(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::Transform* at = object ? &object->transform() : nullptr; at;
         at = at->parent()) {
        if (&at->gameObject() == &root) return true;
    }
    return false;
}

// Whether anything of the message is drawn after (so above) a part of the panel it overlaps.
bool DrawnOver(const engine::GameObject& message, const engine::GameObject& panel) {
    const std::vector<engine::UiDrawItem> items = engine::BuildUiDrawList(nullptr);
    std::vector<engine::ScreenRect> panelSoFar;
    for (const engine::UiDrawItem& item : items) {
        if (Within(item.object, panel)) panelSoFar.push_back(item.rect);
        if (!Within(item.object, message)) continue;
        for (const engine::ScreenRect& below : panelSoFar) {
            if (Overlap(item.rect, below)) return true;
        }
    }
    return false;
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

    // Where a message is shown from: a button that finds no shared level ready, or the menu
    // opened with a notice waiting.
    enum class Source { community, nextLevel, skip, notice };
    static const char* ButtonOf(Source source) {
        switch (source) {
            case Source::community:
                return "UserLevelButton";
            case Source::nextLevel:
                return "NextLevelButton";
            case Source::skip:
                return "SkipButton";
            case Source::notice:
                break;
        }
        return "a notice";
    }

    // Opens the scene, shows the message as the player would and returns its name.
    const char* ShowMessage(Source source) {
        host_.prefs().DeleteAll();
        if (source == Source::notice) {
            NoticeOnNextMenu("This link's level cannot be played");
            Open(0);
            return "MenuNotice";
        }
        if (source == Source::community) {
            Open(0);
        } else {
            host_.prefs().SetString("RandomSeed", levels[0].code);
            Open(3);
        }
        if (source == Source::nextLevel) {
            EXPECT_TRUE(WinLevel());
        } else if (source == Source::skip) {
            EXPECT_TRUE(driver_.RunUntil([this] { return Shown("SkipButton"); }, 63.0f, kFrame));
        }
        Press(ButtonOf(source));
        return "NoSharedLevelMessage";
    }

    const std::vector<BuiltinLevelEntry> levels = OneSwipeLevels();
};

// Community in the menu, Next level after a win and Skip in a level, each pressed with no
// shared level ready: the message is on the button pressed, on screen, and hides no other
// button, on a phone-shaped window, a small one and a wide one.
TEST_F(MomentaryMessageTest, NoSharedLevelShowsOnTheButtonPressedAndCoversNoOther) {
    for (const glm::ivec2 size :
         {glm::ivec2{540, 960}, glm::ivec2{432, 768}, glm::ivec2{1280, 720}}) {
        engine::SetScreenSize(size);
        for (const Source source : {Source::community, Source::nextLevel, Source::skip}) {
            const char* pressed = ButtonOf(source);
            SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " " << pressed);
            const char* name = ShowMessage(source);
            ASSERT_TRUE(Shown(name)) << "no message";
            EXPECT_EQ(Text("NoSharedLevelMessage/Text"), "No shared level yet");
            const engine::ScreenRect message = RectOf(name);
            EXPECT_TRUE(message.Contains(RectOf(pressed).centre()))
                << "the message is away from the button";
            EXPECT_GE(message.min.x, 0.0f);
            EXPECT_GE(message.min.y, 0.0f);
            EXPECT_LE(message.max.x, static_cast<float>(size.x));
            EXPECT_LE(message.max.y, static_cast<float>(size.y));
            EXPECT_EQ(OtherButtonsUnder(message, pressed), std::vector<std::string>{});
        }
    }
}

// Opening the shop while a message shows on the menu takes the message with the menu's
// screen; it is not back when the player returns before its time would have run out.
TEST_F(MomentaryMessageTest, AMessageOnTheMenuGoesWhenTheShopOpensAndStaysGone) {
    for (const Source source : {Source::community, Source::notice}) {
        SCOPED_TRACE(ButtonOf(source));
        const char* message = ShowMessage(source);
        ASSERT_TRUE(Shown(message));
        EXPECT_EQ(OtherButtonsUnder(RectOf(message), ButtonOf(source)), std::vector<std::string>{});
        Press("ShopButton");
        driver_.RunFor(0.6f, kFrame);
        EXPECT_FALSE(Shown(message)) << "the message is over the shop";
        Press("BackButton");
        driver_.RunFor(0.6f, kFrame);
        ASSERT_TRUE(Shown("ShopButton")) << "not back on the menu";
        EXPECT_FALSE(Shown(message)) << "the message came back with the menu";
    }
}

// The level grid, a confirmation and the pause menu opened while a message shows are drawn
// over it, whole.
TEST_F(MomentaryMessageTest, PanelsOpenedOverAMessageAreDrawnOverIt) {
    const struct {
        Source source;
        const char* opener;
        const char* panel;
    } cases[] = {{Source::community, "LevelsButton", "LevelGrid"},
                 {Source::community, "ResetProgressButton", "ResetConfirmation"},
                 {Source::notice, "LevelsButton", "LevelGrid"},
                 {Source::notice, "ResetProgressButton", "ResetConfirmation"},
                 {Source::skip, "PauseButton", "PauseMenu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << ButtonOf(c.source) << ", then " << c.opener);
        const char* shown = ShowMessage(c.source);
        ASSERT_TRUE(Shown(shown));
        engine::GameObject& message = Find(shown);
        Press(c.opener);
        ASSERT_TRUE(Shown(c.panel));
        EXPECT_FALSE(Shown(shown) && DrawnOver(message, Find(c.panel)))
            << "the message shows over " << c.panel;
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

#include <SDL.h>

#include <string>

#include "card_service/card_store.h"
#include "card_service/sqlite_card_store.h"
#include "common/drawn_tile.h"
#include "common/level_code_builder.h"
#include "common/scene_ids.h"
#include "editor/conditions_report.h"
#include "editor/record_movement.h"
#include "menus/board_drop_in.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "png_pixels.h"
#include "scenes/editor_scene.h"
#include "scenes/test_play_scene.h"
#include "window_fixture.h"

namespace {

// Row 4 of the board: column c is slot 48 + c.
constexpr int kRow4 = 48;

// The editor and its test play in the real window, driven by SDL mouse events.
class EditorWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.host().scenes().Register(glissade::kLevelEditorScene, "LevelEditor",
                                     glissade::BuildEditorScene);
        app.host().scenes().Register(glissade::kTestPlayScene, "TestPlay",
                                     glissade::BuildTestPlayScene);
        app.host().scenes().Load(glissade::kLevelEditorScene);
        Frames(3);
    }

    // A click on the board: the pointer moves there first, as a player's would.
    void ClickAt(engine::vec2 pixel) {
        Mouse(SDL_MOUSEMOTION, pixel);
        Mouse(SDL_MOUSEBUTTONDOWN, pixel);
        Mouse(SDL_MOUSEBUTTONUP, pixel);
    }
    // A block put down by a click on the centre of the slot's tile as it is drawn.
    void Place(const char* blockButton, int slot) {
        Click(blockButton);
        ClickAt(glissade::testing::DrawnTilePoint(*engine::Camera::main(), slot,
                                                  app.window().drawableSize()));
    }

    PngPixels Snapshot(const char* name) { return PngPixels::Load(Screenshot(name)); }

    // A swipe to the right with the pointer moved to its start first, as a mouse's would be.
    void SwipeRight() {
        Mouse(SDL_MOUSEMOTION, {200.0f, 600.0f});
        Mouse(SDL_MOUSEBUTTONDOWN, {200.0f, 600.0f});
        Mouse(SDL_MOUSEMOTION, {280.0f, 600.0f});
        Mouse(SDL_MOUSEBUTTONUP, {280.0f, 600.0f});
    }

    // The cube, five coins, the goal and a wall along row 4: won with one swipe right.
    static std::string RowFourLevel() {
        glissade::testing::CodeBuilder code;
        code.Put(kRow4, glissade::testing::kCube);
        for (int column = 1; column <= 5; ++column)
            code.Put(kRow4 + column, glissade::testing::kCoin);
        code.Put(kRow4 + 6, glissade::testing::kGoal);
        code.Put(kRow4 + 7, glissade::testing::kWall);
        return code.str();
    }

    static std::string CopiedText() {
        char* text = SDL_GetClipboardText();
        std::string copied = text ? text : "";
        SDL_free(text);
        return copied;
    }
    static std::string LabelOf(const char* button) {
        return engine::FindObject(button)
            ->transform()
            .Find("Label")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text;
    }

    static std::string Report() {
        engine::GameObject* window = engine::FindObject("ConditionsWindow");
        return window ? window->GetComponent<glissade::ConditionsReport>()->report->text : "";
    }

    engine::LogCapture log;
};

TEST_F(EditorWindowTest, ALevelPlacedWithTheMouseIsTestPlayedAndRecorded) {
    // Whatever level the store held, the board starts empty.
    Click("ResetBoardButton");
    Click("ConfirmReset");
    Place("Block Cube", kRow4);
    for (int column = 1; column <= 5; ++column)
        Place("Block Coin", kRow4 + column);
    Place("Block Goal", kRow4 + 6);
    Place("Block Wall", kRow4 + 7);
    Frames(2);
    Snapshot("editor.png");

    Click("ConditionsButton");
    // The level is solved beside the game.
    EXPECT_TRUE(FramesUntilWorkDone([] { return Report().find("1 swipe.") != std::string::npos; }))
        << Report();
    Frames(2);
    const PngPixels editor = Snapshot("editor_conditions.png");
    // The menu's dark panel fills the bottom of the screen.
    EXPECT_GT(editor.ShareNear({0.12f, 0.14f, 0.18f, 1.0f}, 0.06f), 0.1f);
    Click("CloseConditions");

    Click("TestPlayButton");
    Frames(2);
    ASSERT_EQ(app.host().scenes().activeIndex(), glissade::kTestPlayScene);
    EXPECT_EQ(app.host().prefs().GetString("Seed", ""), RowFourLevel());

    const auto recorder = [] { return engine::FindObjectOfType<glissade::RecordMovement>(); };
    ASSERT_TRUE(FramesUntil([&] { return recorder()->screenshot.has_value(); }));
    EXPECT_TRUE(log.Contains("took a screenshot!"));
    EXPECT_EQ(recorder()->screenshot->width, app.window().drawableSize().x);

    // A swipe to the right, once the blocks have landed, wins the level and is recorded.
    ASSERT_TRUE(FramesUntil([] { return !glissade::BoardDropping(); }));
    Frames(2);
    SwipeRight();
    Frames(20);
    EXPECT_EQ(recorder()->movements, "r,");
    Snapshot("test_play.png");

    // The victory panel leads back to the editor, which shows the same board.
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("BackToEditorButton") != nullptr; }));
    Frames(30);
    Snapshot("test_play_won.png");
    Click("BackToEditorButton");
    Frames(2);
    EXPECT_EQ(app.host().scenes().activeIndex(), glissade::kLevelEditorScene);
    Click("ConditionsButton");
    EXPECT_TRUE(FramesUntilWorkDone([] { return Report().find("1 swipe.") != std::string::npos; }));
}

TEST_F(EditorWindowTest, AWonTestPlayIsSharedToTheUploadListAndCanBePromoted) {
    const std::string code = RowFourLevel();
    app.host().prefs().SetString("Seed", code);
    app.host().prefs().SetInt("CoinWallet", 30);
    app.host().scenes().Load(glissade::kTestPlayScene);
    Frames(2);
    const auto recorder = [] { return engine::FindObjectOfType<glissade::RecordMovement>(); };
    ASSERT_TRUE(FramesUntil([&] { return recorder()->screenshot.has_value(); }));
    ASSERT_TRUE(FramesUntil([] { return !glissade::BoardDropping(); }));
    Frames(2);

    SwipeRight();
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("PayCoinsButton") != nullptr; }));
    Frames(30);
    Snapshot("test_play_copy_link.png");
    // With no page address set, "Copy link" copies the level code and says so.
    Click("CopyLinkButton");
    EXPECT_EQ(CopiedText(), code);
    EXPECT_EQ(LabelOf("CopyLinkButton"), "Code copied");
    Click("PayCoinsButton");
    ASSERT_TRUE(FramesUntil([] { return engine::FindObject("ThankYou") != nullptr; }));
    // The upload cleared the editor's board; the button still copies the level just shared.
    SDL_SetClipboardText("");
    Click("CopyLinkButton");
    EXPECT_EQ(CopiedText(), code);
    Snapshot("test_play_shared.png");
    EXPECT_EQ(app.host().prefs().GetInt("CoinWallet", -1), 0);
    EXPECT_EQ(app.host().prefs().GetString("Seed", "?"), "");

    // The game's own card service received the card; promoting it puts it in the play list.
    glissade::cards::SqliteCardStore store(dataDir / "cards.sqlite3");
    const std::string upload = store.EnsureList("upload");
    const std::string play = store.EnsureList("play");
    ASSERT_TRUE(FramesUntilWorkDone([&] { return !store.OpenCards(upload).empty(); }));
    const glissade::cards::StoredCard card = store.OpenCards(upload).front();
    EXPECT_EQ(card.name, code);
    EXPECT_EQ(card.desc, "r,");
    ASSERT_EQ(store.Attachments(card.id).size(), 1u);
    ASSERT_TRUE(store.Move(card.id, upload, play).has_value());
    const auto playList = store.OpenCards(play);
    EXPECT_EQ(playList.front().name, code);
}

}  // namespace

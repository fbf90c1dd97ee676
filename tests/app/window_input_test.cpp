#include <SDL.h>

#include "common/scene_ids.h"
#include "platform/ui/ui_layout.h"
#include "play/player_movement.h"
#include "window_fixture.h"

namespace {

// The game in a real window, driven by SDL events pushed into its queue.
class WindowInputTest : public GameWindowTest {
protected:
    // The game opens on the first built-in level.
    WindowInputTest()
        : GameWindowTest([](glissade::AppOptions& options) {
              options.scene = glissade::kFirstBuiltInLevel;
          }) {}

    void SetUp() override { ASSERT_TRUE(app.Start()); }
};

TEST_F(WindowInputTest, ASwipeMovesTheCube) {
    engine::GameObject* cube = engine::FindWithTag("Player");
    ASSERT_NE(cube, nullptr);
    // The cube takes swipes once the level's blocks have dropped in.
    auto* movement = cube->GetComponent<glissade::PlayerMovement>();
    ASSERT_TRUE(FramesUntil([&] { return movement->isActiveAndEnabled(); }));
    const engine::vec3 start = cube->transform().position();
    Mouse(SDL_MOUSEBUTTONDOWN, {270.0f, 480.0f});
    Mouse(SDL_MOUSEMOTION, {420.0f, 480.0f});
    Mouse(SDL_MOUSEBUTTONUP, {420.0f, 480.0f});
    // Screen right is world -x.
    EXPECT_TRUE(FramesUntil([&] { return cube->transform().position().x < start.x - 1.0f; }));
}

TEST_F(WindowInputTest, AClickOnThePauseButtonOpensThePauseMenu) {
    Frames(2);
    engine::GameObject* button = engine::FindObject("PauseButton");
    ASSERT_NE(button, nullptr);
    const engine::vec2 centre =
        engine::ScreenRectOf(*button->GetComponent<engine::RectTransform>()).centre();
    ASSERT_EQ(engine::FindObject("PauseMenu"), nullptr);
    Mouse(SDL_MOUSEBUTTONDOWN, centre);
    Mouse(SDL_MOUSEBUTTONUP, centre);
    Frames(1);
    EXPECT_NE(engine::FindObject("PauseMenu"), nullptr);
}

TEST_F(WindowInputTest, KeysAndTheWheelReachTheInputModel) {
    PushKey(app, SDL_KEYDOWN, SDLK_a);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = app.window().id();
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);
    // The frame runs with the input; what lasts one frame is cleared after it, so look from
    // inside the frame.
    float horizontal = 0.0f;
    float scroll = 0.0f;
    bool pressed = false;
    app.host().SetDrawHook([&] {
        const engine::InputState& input = engine::Input();
        horizontal = input.GetAxisRaw("Horizontal");
        scroll = input.GetAxisRaw("Mouse ScrollWheel");
        pressed = input.GetKeyDown(engine::Key::a);
    });
    Frames(1);
    EXPECT_EQ(horizontal, -1.0f);
    EXPECT_GT(scroll, 0.0f);
    EXPECT_TRUE(pressed);
}

TEST_F(WindowInputTest, ScreenCapturesComeFromTheWindow) {
    Frames(3);
    const engine::CapturedImage image = engine::CaptureScreen();
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    EXPECT_NE(image.rgba[(480 * 540 + 270) * 4], 0);
}

}  // namespace

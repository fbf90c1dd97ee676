#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/scene_ids.h"
#include "platform/render/camera.h"
#include "scenes/editor_scene.h"
#include "window_fixture.h"

namespace {

// The editor camera's lowest and highest heights, and how far one press of + or - moves it.
constexpr float kLowest = 8.0f;
constexpr float kHighest = 28.0f;
constexpr float kKeyStep = 2.0f;

// The editor's zoom keys in the real window, fed as the system feeds a player's keyboard, at
// so many frames per second of game time: a held key must zoom as fast at any frame rate.
class EditorZoomKeysTest : public GameWindowTest, public ::testing::WithParamInterface<int> {
protected:
    EditorZoomKeysTest()
        : GameWindowTest([](glissade::AppOptions& options) {
              options.frameStep = 1.0f / static_cast<float>(FramesPerSecond());
          }) {}

    static int FramesPerSecond() { return GetParam(); }

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.host().scenes().Register(glissade::kLevelEditorScene, "LevelEditor",
                                     glissade::BuildEditorScene);
        app.host().scenes().Load(glissade::kLevelEditorScene);
        Frames(3);
    }

    static float Height() { return engine::Camera::main()->transform().position().y; }

    // Holds the key down for so many seconds, with the system's repeats after half a second,
    // then lets it go; gives the camera's height after each frame of the hold.
    std::vector<float> Hold(SDL_Keycode key, float seconds) {
        std::vector<float> heights;
        PushKey(app, SDL_KEYDOWN, key);
        const int frames = static_cast<int>(seconds * FramesPerSecond());
        for (int frame = 0; frame < frames; ++frame) {
            if (frame >= FramesPerSecond() / 2) PushKey(app, SDL_KEYDOWN, key, true);
            EXPECT_TRUE(app.Frame());
            heights.push_back(Height());
        }
        PushKey(app, SDL_KEYUP, key);
        EXPECT_TRUE(app.Frame());
        return heights;
    }

    // The heights of a hold move towards the limit at every frame until they reach it, and stay
    // there; gives the seconds the hold took to get there, or a negative number if it did not.
    float SecondsToLimit(const std::vector<float>& heights, float from, float limit) const {
        const float towards = limit > from ? 1.0f : -1.0f;
        float previous = from;
        for (std::size_t frame = 0; frame < heights.size(); ++frame) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame);
            if (heights[frame] == limit) {
                for (std::size_t after = frame; after < heights.size(); ++after)
                    EXPECT_FLOAT_EQ(heights[after], limit) << "frame " << after;
                return static_cast<float>(frame + 1) / FramesPerSecond();
            }
            EXPECT_GT((heights[frame] - previous) * towards, 0.0f) << "the zoom stalled";
            previous = heights[frame];
        }
        return -1.0f;
    }
};

INSTANTIATE_TEST_SUITE_P(Rates, EditorZoomKeysTest, ::testing::Values(60, 30),
                         [](const auto& rate) { return std::to_string(rate.param) + "fps"; });

// Held + zooms in to the lowest height, then held keypad - out over the whole range, in about
// a second and a half, as the arrow keys pan.
TEST_P(EditorZoomKeysTest, AHeldZoomKeyZoomsOnForTheWholeHoldAndStopsAtTheLimit) {
    const float start = Height();
    ASSERT_GT(start, kLowest + kKeyStep);

    const float in = SecondsToLimit(Hold(SDLK_EQUALS, 2.0f), start, kLowest);
    EXPECT_GT(in, 0.6f);
    EXPECT_LT(in, 1.5f);

    const float out = SecondsToLimit(Hold(SDLK_KP_MINUS, 2.5f), kLowest, kHighest);
    EXPECT_GT(out, 1.0f);
    EXPECT_LT(out, 2.0f);
}

// A short tap still zooms the one step a press always made, even with its press and release
// in the same frame, and the zoom ends with the key.
TEST_P(EditorZoomKeysTest, ATapZoomsOneStepAndStopsWithTheKey) {
    const struct {
        const char* tap;
        SDL_Keycode key;
        int heldFrames;
        float towards;
    } cases[] = {
        {"+ for two frames", SDLK_EQUALS, 2, -1.0f},
        {"keypad + within one frame", SDLK_KP_PLUS, 0, -1.0f},
        {"- for two frames", SDLK_MINUS, 2, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        const float before = Height();
        PushKey(app, SDL_KEYDOWN, c.key);
        for (int frame = 0; frame < c.heldFrames; ++frame)
            Frames(1);
        PushKey(app, SDL_KEYUP, c.key);
        Frames(1);
        const float tapped = Height();
        const float moved = (tapped - before) * c.towards;
        EXPECT_GE(moved, kKeyStep - 1e-4f);
        EXPECT_LT(moved, 1.5f * kKeyStep) << "a tap is no hold";
        Frames(10);
        EXPECT_FLOAT_EQ(Height(), tapped) << "the zoom went on after the key was let go";
    }
}

}  // namespace

#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/game_app.h"
#include "common/direction.h"
#include "common/swipe_drag.h"
#include "common/work_wait.h"
#include "platform/host/host.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

// Game time per frame in the window tests: frames as long as they really took would move the
// game on by more or less on a loaded or a fast machine, and a wait of so many frames would end
// at another point of an animation.
inline constexpr float kTestFrameStep = 1.0f / 60.0f;

// A fresh data folder per test, fixed frame steps, and SDL pointed at drivers that need no
// display, GPU or sound card unless the caller chose others (SDL_VIDEODRIVER=x11 under
// xvfb-run, say).
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("glissade-") + test->test_suite_name() + "-" + test->name() + "-" +
                   std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
    }
    ~WindowTest() override { std::filesystem::remove_all(dataDir); }

    glissade::AppOptions Options() const {
        glissade::AppOptions options;
        options.dataDir = dataDir;
        // The tests' pictures and pointer positions are for the default size, whatever screen
        // the driver reports.
        options.sizeGiven = true;
        options.frameStep = kTestFrameStep;
        return options;
    }

    std::filesystem::path dataDir;
};

// Pushes an SDL mouse event (motion with the left button held, or a left button going down or
// up) at a screen position in drawable pixels with y up, then runs one frame of the game.
inline bool PushMouseAndFrame(glissade::GameApp& app, Uint32 type, engine::vec2 pixel) {
    const engine::vec2 perPoint = app.window().pixelsPerPoint();
    const float height = static_cast<float>(app.window().drawableSize().y);
    const int x = static_cast<int>(pixel.x / perPoint.x);
    const int y = static_cast<int>((height - pixel.y) / perPoint.y);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = app.window().id();
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = app.window().id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
    return app.Frame();
}

// Pushes an SDL key event for the game's window, as the system sends it: a press, one of the
// repeats that follow while the key stays down, or the release.
inline void PushKey(glissade::GameApp& app, Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = app.window().id();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// The game in a real window, with the ways the tests drive it.
class GameWindowTest : public WindowTest {
protected:
    // The test's options are Options() with its own changes, if any.
    explicit GameWindowTest(void (*adjust)(glissade::AppOptions&) = nullptr)
        : app(Adjusted(adjust)) {}

    // Enough frames for any wait on the game itself: fifty seconds of game time.
    static constexpr int kFrameLimit = 3000;

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(app.Frame());
    }

    // Frames until done() holds; false after the frame limit or once the game stops. Frame
    // steps are fixed, so this ends after the same frames on any machine.
    bool FramesUntil(const std::function<bool()>& done, int frameLimit = kFrameLimit) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == frameLimit || !app.Frame()) return false;
        }
        return true;
    }

    // Frames until done() holds, for work that finishes beside the main thread (a solver, the
    // card service). How many frames that takes depends on the machine's load, so only a
    // worker that has not answered in kWorkLimit counts as a failure. Each frame gives way to
    // the worker, which may share the processor.
    bool FramesUntilWorkDone(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + glissade::testing::kWorkLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp || !app.Frame()) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // A player's swipe across the middle of the screen: down, moved 60 pixels, up.
    void Swipe(glissade::Direction direction) {
        const engine::vec2 from{270.0f, 480.0f};
        const engine::vec2 delta = glissade::SwipeDrag(direction);
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        Mouse(SDL_MOUSEMOTION, from + delta);
        Mouse(SDL_MOUSEBUTTONUP, from + delta);
    }

    // The screen as last drawn, written to the test's data folder. Under CTest a copy is kept
    // in the build tree's screenshots folder for a person to see.
    std::filesystem::path Screenshot(const char* name) {
        auto shot = dataDir / name;
        EXPECT_TRUE(engine::WritePng(engine::CaptureScreen(), shot)) << name;
        if (const char* binDir = std::getenv("GLISSADE_BIN_DIR")) {
            const auto dir = std::filesystem::path(binDir).parent_path() / "screenshots";
            std::filesystem::create_directories(dir);
            std::filesystem::copy_file(shot, dir / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return shot;
    }

    // An SDL mouse event at a screen position (drawable pixels, y up), then a frame.
    void Mouse(Uint32 type, engine::vec2 pixel) {
        ASSERT_TRUE(PushMouseAndFrame(app, type, pixel));
    }

    // The left button pressed and released at the centre of the named UI object.
    void Click(const char* name) {
        engine::GameObject* object = engine::FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        const auto* rect = object->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        const engine::vec2 centre = engine::ScreenRectOf(*rect).centre();
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        Mouse(SDL_MOUSEBUTTONUP, centre);
    }

    glissade::GameApp app;

private:
    glissade::AppOptions Adjusted(void (*adjust)(glissade::AppOptions&)) const {
        glissade::AppOptions options = Options();
        if (adjust) adjust(options);
        return options;
    }
};

#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "platform/host/host.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

// A fresh data folder per test, and SDL pointed at drivers that need no display, GPU or sound
// card unless the caller chose others (SDL_VIDEODRIVER=x11 under xvfb-run, say).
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

// The game in a real window, with the ways the tests drive it.
class GameWindowTest : public WindowTest {
protected:
    // The test's options are Options() with its own changes, if any.
    explicit GameWindowTest(void (*adjust)(glissade::AppOptions&) = nullptr)
        : app(Adjusted(adjust)) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(app.Frame());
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

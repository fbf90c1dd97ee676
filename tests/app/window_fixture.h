#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_app.h"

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
        return options;
    }

    std::filesystem::path dataDir;
};

// The game in a web page: the same game as the desktop's, on the browser's backend.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/web_game_app.h"

namespace {

glissade::WebGameApp* app = nullptr;

void RunFrame(void*) {
    app->Frame();
}

// One start step per browser task; the frames begin after the last.
void RunStartStep(void* step) {
    const auto index = static_cast<int>(reinterpret_cast<std::intptr_t>(step));
    if (!app->StartStep(index)) {
        EM_ASM(document.getElementById('status').textContent =
                   'This browser cannot run the game (it needs WebGL 2).';);
        return;
    }
    if (index + 1 < glissade::WebGameApp::kStartSteps) {
        emscripten_async_call(&RunStartStep, reinterpret_cast<void*>(std::intptr_t{index + 1}), 0);
        return;
    }
    emscripten_set_main_loop_arg(&RunFrame, nullptr, 0, false);
}

std::string NumbersText(const std::vector<float>& numbers) {
    std::string text;
    for (float value : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

}  // namespace

// What the page (and the browser test, which taps what the player sees) may ask the game.
extern "C" {

// "x,y,width,height" of the named UI object in page pixels, or "" when it is not there.
EMSCRIPTEN_KEEPALIVE const char* glissade_page_rect(const char* name) {
    static std::string text;
    text = app ? NumbersText(app->PageRectOf(name)) : "";
    return text.c_str();
}

// "x,y,width,height" in page pixels of the board's outer cells as drawn (the blocks' tops
// included), or "" when no camera shows one.
EMSCRIPTEN_KEEPALIVE const char* glissade_board_rect() {
    static std::string text;
    text = app ? NumbersText(app->BoardPageRect()) : "";
    return text.c_str();
}

// "x,y,z" of the camera the scene is seen through, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* glissade_camera_position() {
    static std::string text;
    text = NumbersText(glissade::WebGameApp::CameraPosition());
    return text.c_str();
}

// "x,y,z" of the cube, or "" when the scene has none.
EMSCRIPTEN_KEEPALIVE const char* glissade_cube_position() {
    static std::string text;
    text = NumbersText(glissade::WebGameApp::CubePosition());
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int glissade_cube_resting() {
    return glissade::WebGameApp::CubeResting() ? 1 : 0;
}

}  // extern "C"

int main() {
    // Lives for the page's lifetime: the browser calls its steps and frames after main returns.
    app = new glissade::WebGameApp();
    RunStartStep(nullptr);
    return 0;
}

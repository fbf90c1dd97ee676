// The game won and left alone under its victory panel, for bench_window to measure at rest: it
// opens a level that one press of Right wins (the cube, five coins, then the goal along one
// row), presses Right as a player does, and once the panel shows runs the game's own paced
// frames until it is ended. The one argument is the data folder.
#include <SDL.h>

#include <string>

#include "app/game_app.h"
#include "menus/swipe_history.h"
#include "platform/core/world.h"

namespace {

constexpr int kSlots = 204;
// Row 4 from its first cell: the cube, five coins, the goal and a wall to stop on.
constexpr int kRowStart = 48;
constexpr char kRow[] = "13333324";
// Frames to wait for the cube to land, then for the win, before giving up.
constexpr int kFrameLimit = 2000;

std::string OneRightLevel() {
    std::string kinds(kSlots, '0');
    kinds.replace(kRowStart, sizeof(kRow) - 1, kRow);
    return kinds + std::string(kSlots, '0');
}

void PushKey(glissade::GameApp& app, Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = app.window().id();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

bool CubeTakesSwipes() {
    engine::GameObject* object = engine::FindObject("SwipeHistory");
    const auto* history = object ? object->GetComponent<glissade::SwipeHistory>() : nullptr;
    return history && history->CubeTakesSwipes();
}

template <typename Done>
bool FramesUntil(glissade::GameApp& app, Done done) {
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (done()) return true;
        if (!app.Frame()) return false;
    }
    return done();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    glissade::AppOptions options;
    options.dataDir = argv[1];
    options.levelCode = OneRightLevel();
    glissade::GameApp app(options);
    if (!app.Start() || !FramesUntil(app, CubeTakesSwipes)) return 1;
    PushKey(app, SDL_KEYDOWN, SDLK_RIGHT);
    app.Frame();
    PushKey(app, SDL_KEYUP, SDLK_RIGHT);
    if (!FramesUntil(app, [] { return engine::FindObject("VictoryPanel") != nullptr; })) return 1;
    return app.Run();
}

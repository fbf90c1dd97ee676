#include "editor/record_movement.h"

#include "common/scene_ids.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "play/player_movement.h"

namespace glissade {

namespace {

// Long enough for the board to be built and drawn.
constexpr float kScreenshotDelay = 0.8f;

}  // namespace

std::string_view SwipeToken(Direction direction) {
    // Indexed by the direction's value; none (0) records nothing.
    static constexpr std::string_view kTokens[] = {"", "u,", "d,", "l,", "r,"};
    const auto index = static_cast<std::size_t>(direction);
    return index < std::size(kTokens) ? kTokens[index] : "";
}

// Moves, not swipes or key frames: a held key, a swipe into a wall or a swipe replaced during
// a slide would otherwise record tokens the cube never acted on, and the recording would not
// replay to the win. The subscription ends with the recorder, so a reloaded scene never
// reaches an old one.
void RecordMovement::Start() {
    PlayerMovement::MoveStarted.Subscribe(*this, &RecordMovement::GotSwipe);
    if (engine::Scenes().activeIndex() == kTestPlayScene) StartTask(TakeScreenshot());
}

void RecordMovement::GotSwipe(Direction direction) {
    movements.append(SwipeToken(direction));
}

void RecordMovement::DestroyTexture() {
    screenshot.reset();
}

// At a fixed time of the scene, whatever the frame rate.
engine::Task RecordMovement::TakeScreenshot() {
    co_await engine::WaitForSeconds{kScreenshotDelay};
    co_await engine::WaitForEndOfFrame{};
    engine::DebugLog("took a screenshot!");
    screenshot = engine::CaptureScreen();
}

}  // namespace glissade

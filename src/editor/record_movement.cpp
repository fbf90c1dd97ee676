#include "editor/record_movement.h"

#include "common/scene_ids.h"
#include "platform/core/host.h"
#include "platform/core/log.h"
#include "play/swipe_events.h"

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

// The subscription ends with the recorder, so a reloaded scene never reaches an old one.
void RecordMovement::Start() {
    SwipeEvents::SwipeInitiated.Subscribe(*this, &RecordMovement::GotSwipe);
    if (engine::Scenes().activeIndex() == kTestPlayScene) StartTask(TakeScreenshot());
}

void RecordMovement::Update() {
    const engine::InputState& input = engine::Input();
    const float horizontal = input.GetAxisRaw("Horizontal");
    const float vertical = input.GetAxisRaw("Vertical");
    if (horizontal > 0.0f) GotSwipe(Direction::right);
    if (horizontal < 0.0f) GotSwipe(Direction::left);
    if (vertical > 0.0f) GotSwipe(Direction::up);
    if (vertical < 0.0f) GotSwipe(Direction::down);
}

void RecordMovement::GotSwipe(Direction direction) {
    movements.append(SwipeToken(direction));
}

void RecordMovement::DestroyTexture() {
    screenshot.reset();
}

engine::Task RecordMovement::TakeScreenshot() {
    co_await engine::WaitForSeconds{kScreenshotDelay};
    co_await engine::WaitForEndOfFrame{};
    engine::DebugLog("took a screenshot!");
    screenshot = engine::CaptureScreen();
}

}  // namespace glissade

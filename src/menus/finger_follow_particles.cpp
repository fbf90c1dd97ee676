#include "menus/finger_follow_particles.h"

#include "platform/host/host.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace glissade {

namespace {
constexpr float kFadeStep = 0.25f;
constexpr int kPrimaryPointer = 0;
}  // namespace

void FingerFollowParticles::Awake() {
    if (instance->get() && instance->get() != this) {
        engine::Destroy(transform().root().gameObject());
        return;
    }
    instance = engine::Ref<FingerFollowParticles>(this);
    finger = GetComponent<engine::Image>();
    if (finger) finger->color = invisible;
    engine::DontDestroyOnLoad(gameObject());
}

void FingerFollowParticles::Update() {
    const engine::InputState& input = engine::Input();
    if (input.GetMouseButtonDown(kPrimaryPointer)) {
        StartTask(Fade(0.0f, 1.0f));
        StartTask(ClickFlash());
    }
    if (input.GetMouseButton(kPrimaryPointer)) FollowPointer();
    if (input.GetMouseButtonUp(kPrimaryPointer)) StartTask(Fade(1.0f, 0.0f));
}

// The overlay's canvas covers the screen from its bottom-left corner, so a pointer position
// in pixels is the indicator's anchored position once scaled into canvas units.
void FingerFollowParticles::FollowPointer() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(gameObject());
    if (!rect || !canvas) return;
    rect->anchorMin = rect->anchorMax = engine::vec2(0.0f);
    rect->anchoredPosition = engine::Input().mousePosition() / engine::CanvasScale(*canvas);
}

// A quarter of the way each frame. Single-precision steps may never land on the target, so a
// step that changes nothing ends the fade as well.
engine::Task FingerFollowParticles::Fade(float start, float target) {
    const int generation = ++fadeGeneration_;
    float alpha = start;
    while (alpha != target) {
        co_await engine::WaitForEndOfFrame{};
        if (generation != fadeGeneration_) co_return;
        const float next = alpha + (target - alpha) * kFadeStep;
        const bool stalled = next == alpha;
        alpha = next;
        if (finger) finger->color = {1.0f, 1.0f, 1.0f, alpha};
        if (stalled) co_return;
    }
}

engine::Task FingerFollowParticles::ClickFlash() {
    const int generation = ++flashGeneration_;
    if (click) click->SetActive(true);
    co_await engine::WaitForSeconds{kClickSeconds};
    if (generation == flashGeneration_ && click) click->SetActive(false);
}

}  // namespace glissade

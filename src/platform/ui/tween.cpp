/*
 * Moves a rectangle by blending from its position at Begin to the target as frame time adds up.
 * TweenAnchoredPosition reuses the tween already on the object, so a new call restarts it rather
 * than adding a rival.
 */
#include "platform/ui/tween.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"

namespace engine {

void AnchoredPositionTween::Begin(RectTransform& rect, vec2 target, float duration, Ease ease) {
    rect_ = &rect;
    from_ = rect.anchoredPosition;
    to_ = target;
    duration_ = duration;
    elapsed_ = 0.0f;
    ease_ = ease;
    // Only a positive duration runs, which keeps the division in Update valid.
    running_ = duration > 0.0f;
    if (!running_) rect.anchoredPosition = target;
}

void AnchoredPositionTween::Update() {
    if (!running_) return;
    elapsed_ += Time().deltaTime();
    const float progress = elapsed_ / duration_;
    rect_->anchoredPosition = glm::mix(from_, to_, Evaluate(ease_, progress));
    if (progress >= 1.0f) {
        // Lands on the exact target, whatever rounding the blend left.
        rect_->anchoredPosition = to_;
        running_ = false;
    }
}

AnchoredPositionTween& TweenAnchoredPosition(RectTransform& rect, vec2 target, float duration,
                                             Ease ease) {
    GameObject& object = rect.gameObject();
    auto* tween = object.GetComponent<AnchoredPositionTween>();
    if (!tween) tween = &object.AddComponent<AnchoredPositionTween>();
    tween->Begin(rect, target, duration, ease);
    return *tween;
}

}  // namespace engine

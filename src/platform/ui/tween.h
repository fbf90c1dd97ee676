#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/easing.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Moves a rectangle's anchored position to a target over a duration of game time. It lives
// on the rectangle's object and goes quiet when it arrives.
class AnchoredPositionTween : public Behaviour {
public:
    void Begin(RectTransform& rect, vec2 target, float duration, Ease ease);
    bool running() const { return running_; }
    vec2 target() const { return to_; }

    void Update() override;

private:
    RectTransform* rect_ = nullptr;
    vec2 from_{0.0f};
    vec2 to_{0.0f};
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::standard;
    bool running_ = false;
};

// Tweens a panel to a target position. A new tween of the same panel takes over from where
// the panel is, so two transitions never fight over it. A duration of 0 or less moves at once.
AnchoredPositionTween& TweenAnchoredPosition(RectTransform& rect, vec2 target, float duration,
                                             Ease ease = Ease::standard);

}  // namespace engine

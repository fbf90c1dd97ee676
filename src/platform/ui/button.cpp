#include "platform/ui/button.h"

#include <algorithm>

namespace engine {

void Button::Click() {
    if (!isActiveAndEnabled() || !interactable) return;
    // Copy: a handler may change the list (or load a scene that destroys this button later).
    const auto handlers = onClick;
    for (const auto& handler : handlers)
        handler();
}

void Slider::setValue(float value) {
    const float clamped = std::clamp(value, minValue, maxValue);
    if (clamped == value_) return;
    value_ = clamped;
    const auto handlers = onValueChanged;
    for (const auto& handler : handlers)
        handler(value_);
}

}  // namespace engine

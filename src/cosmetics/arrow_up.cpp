/*
 * Moves an arrow upwards while fading it, then destroys its object.
 */
#include "cosmetics/arrow_up.h"

#include "platform/host/host.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

void ArrowUp::Update() {
    const float dt = engine::Time().deltaTime();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition.y += speed * dt;
    for (engine::Image* image : {whiteArrow, blackArrow}) {
        if (image) image->color.a = alpha;
    }
    // Lowered after drawing, so the first frame shows the starting alpha; from 1 at 1 per second
    // it lasts about a second.
    alpha -= fadeSpeed * dt;
    if (alpha <= 0.0f) engine::Destroy(gameObject());
}

void ArrowUp::SetColor(engine::Color color) {
    if (whiteArrow) whiteArrow->color = color;
}

}  // namespace glissade

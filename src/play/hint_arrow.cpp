/*
 * Shows an arrow for one hinted swipe and keeps it over the cube. Show picks the sprite, sets the
 * deadline and activates the object; Update deactivates it when that time is reached, and
 * LateUpdate turns the cube's world position into a canvas position.
 */
#include "play/hint_arrow.h"

#include "art/sprite_names.h"
#include "platform/core/game_object.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_layout.h"

namespace glissade {

namespace {

const char* SpriteOf(Direction swipe) {
    switch (swipe) {
        case Direction::up:
            return sprites::kArrowUp;
        case Direction::down:
            return sprites::kArrowDown;
        case Direction::left:
            return sprites::kArrowLeft;
        case Direction::right:
        case Direction::none:
            break;
    }
    return sprites::kArrowRight;
}

}  // namespace

void HintArrow::Show(Direction swipe) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = SpriteOf(swipe);
    // At time 10 with shownFor 2 the arrow goes at 12; another call at 11 moves that to 13.
    hideAt_ = engine::Time().time() + shownFor;
    gameObject().SetActive(true);
}

void HintArrow::Update() {
    if (engine::Time().time() >= hideAt_) gameObject().SetActive(false);
}

// Over the cube wherever the camera shows it; canvas units count from the bottom-left.
void HintArrow::LateUpdate() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(gameObject());
    engine::Camera* camera = engine::Camera::main();
    if (!cube) {
        if (engine::GameObject* player = engine::FindWithTag("Player")) cube = &player->transform();
    }
    if (!rect || !canvas || !camera || !cube) return;
    const engine::vec3 pixel = camera->WorldToScreenPoint(cube->position());
    // With both anchors in that corner only the scale is left to apply: pixel x 300 at scale 2
    // gives 150.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = engine::vec2(pixel.x, pixel.y) / engine::CanvasScale(*canvas);
}

}  // namespace glissade

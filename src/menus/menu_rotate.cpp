/*
 * Sets the rotation afresh from the accumulated time each frame, instead of adding to the previous
 * rotation.
 */
#include "menus/menu_rotate.h"

#include "platform/host/host.h"

namespace glissade {

void MenuRotate::Update() {
    transform().setRotation(engine::TurnAboutY(rot * speed));
    rot += engine::Time().deltaTime();
}

}  // namespace glissade

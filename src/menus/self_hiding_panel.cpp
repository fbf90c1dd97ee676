/*
 * Starts the timed hide on enabling; on disabling it clears the object's own active flag, which a
 * hidden parent would leave set.
 */
#include "menus/self_hiding_panel.h"

#include "platform/core/game_object.h"

namespace glissade {

void SelfHidingPanel::OnEnable() {
    StartTask(HideLater());
}

void SelfHidingPanel::OnDisable() {
    gameObject().SetActive(false);
}

engine::Task SelfHidingPanel::HideLater() {
    co_await engine::WaitForSeconds{shownFor_};
    gameObject().SetActive(false);
}

}  // namespace glissade

/*
 * Casts a ray through the centre of the panel's screen rectangle and puts this object on it, after
 * the frame's Update calls may have moved the panel.
 */
#include "menus/follow_panel.h"

#include "platform/render/camera.h"
#include "platform/ui/ui_layout.h"

namespace glissade {

void FollowPanel::LateUpdate() {
    if (!panel) return;
    // Comes before the camera check, so visibility is kept up without a main camera too.
    if (content) content->SetActive(ContentShown());
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::ScreenRectOf(*panel).centre());
    transform().setPosition(ray.origin + ray.direction * distance);
}

bool FollowPanel::ContentShown() const {
    const engine::GameObject& shown = shownWith ? *shownWith : panel->gameObject();
    return shown.activeInHierarchy() && !(hiddenWith && hiddenWith->activeInHierarchy());
}

}  // namespace glissade
